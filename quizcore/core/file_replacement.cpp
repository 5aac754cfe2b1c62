#include "core/file_replacement.h"

#include "core/quiz_error.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace core {

namespace {

// The kernel's own limit on symbolic links in a row.
constexpr int MaxLinkHops = 40;
// Another copy holds the lock only while it writes a few hundred bytes; one that holds it longer has
// hung, and the player gets an error rather than a frozen window.
constexpr auto LockWait = std::chrono::seconds(3);
constexpr auto LockRetryPause = std::chrono::milliseconds(2);

FileCalls& Calls() {
    static FileCalls calls;
    return calls;
}

int CallOpen(const std::string& path, int flags, mode_t mode) {
    int descriptor;
    do {
        descriptor = Calls().Open ? Calls().Open(path.c_str(), flags | O_CLOEXEC, mode)
                                  : ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

ssize_t CallWrite(int descriptor, const char* bytes, std::size_t count) {
    ssize_t got;
    do {
        got = Calls().Write ? Calls().Write(descriptor, bytes, count) : ::write(descriptor, bytes, count);
    } while (got < 0 && errno == EINTR);
    return got;
}

void Reserve(int descriptor, off_t length) {
    if (Calls().Reserve) {
        if (Calls().Reserve(descriptor, length) != 0)
            ThrowFileError(errno);
        return;
    }
    int error;
    do {
        error = ::posix_fallocate(descriptor, 0, length);
    } while (error == EINTR);
    if (error != 0)
        ThrowFileError(error);
}

// 0, or the errno of the failure.
int TryFlush(int descriptor) {
    while ((Calls().Flush ? Calls().Flush(descriptor) : ::fsync(descriptor)) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Linux releases the descriptor even when close() is interrupted, so EINTR is no failure.
void CloseReporting(int& descriptor) {
    const int closing = descriptor;
    descriptor = -1;
    if ((Calls().Close ? Calls().Close(closing) : ::close(closing)) != 0 && errno != EINTR)
        ThrowFileError(errno);
}

// 0, or the errno of the failure.
int TryWriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t got = CallWrite(descriptor, bytes.data() + written, bytes.size() - written);
        if (got < 0)
            return errno;
        if (got == 0)
            return EIO;
        written += static_cast<std::size_t>(got);
    }
    return 0;
}

bool IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// The path of the file that `path` names after following every symbolic link, so that the rename
// replaces that file and leaves the link in place. A dangling link gives the path of the missing file.
std::string FinalTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        if (hops == MaxLinkHops)
            ThrowFileError(ELOOP);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0)
            ThrowFileError(errno);
        if (static_cast<std::size_t>(length) == sizeof target)
            ThrowFileError(ENAMETOOLONG);
        std::string next(target, static_cast<std::size_t>(length));
        const std::size_t slash = current.rfind('/');
        if (next.front() != '/' && slash != std::string::npos)
            next = current.substr(0, slash + 1) + next;
        current = next;
    }
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Earlier versions named their temporary files `.NAME.<pid>-<n>`; a crash left them behind.
bool IsOldTemporaryName(const std::string& entry, const std::string& prefix) {
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string rest = entry.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size())
        return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dash && (rest[i] < '0' || rest[i] > '9'))
            return false;
    }
    return true;
}

void RemoveOldTemporaryFiles(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string prefix = "." + NameOf(target) + ".";
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsOldTemporaryName(entry->d_name, prefix))
            ::unlink((folder + entry->d_name).c_str());
    }
    ::closedir(listing);
}

// Without this the renamed name itself could be lost in a power cut. The rename has happened, so the
// new content is the file's whichever way this goes: a failure here is no failure of the writing.
void FlushFolder(const std::string& target) {
    const std::string folder = FolderOf(target);
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Waits a bounded time for the exclusive lock. A file system without locks is written unlocked.
void Lock(int descriptor) {
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR)
            ThrowFileError(errno);
        if (std::chrono::steady_clock::now() >= deadline)
            ThrowFileError(EWOULDBLOCK);
        std::this_thread::sleep_for(LockRetryPause);
    }
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Removed again unless renamed over the target. Only while the target's lock is held: the name is
// the same for every copy of the program.
class TemporaryFile {
public:
    TemporaryFile(const std::string& path, int descriptor) : Path(path), Descriptor(descriptor) {}
    ~TemporaryFile() { Discard(); }
    // Removes it now, before the target is written in place: that ends by closing the target, which
    // lets the lock go, and a removal after that could take another copy's file.
    void Discard() {
        if (Descriptor >= 0)
            ::close(Descriptor);
        Descriptor = -1;
        if (!Gone)
            ::unlink(Path.c_str());
        Gone = true;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Get() const { return Descriptor; }
    void Close() { CloseReporting(Descriptor); }
    // False when the folder refuses the rename, as a sticky folder does for another user's file.
    bool RenameOver(const std::string& target) {
        const int result = Calls().Rename ? Calls().Rename(Path.c_str(), target.c_str())
                                          : ::rename(Path.c_str(), target.c_str());
        if (result != 0) {
            if (errno == EACCES || errno == EPERM)
                return false;
            ThrowFileError(errno);
        }
        Gone = true;
        return true;
    }

private:
    std::string Path;
    int Descriptor;
    bool Gone = false; // renamed over the target or removed
};

// The new file takes the old one's owner, group and permissions where the system allows; false when
// it cannot, and the rename would change who may use the file.
bool TakeOverAttributes(int descriptor, const struct stat& old) {
    struct stat made {};
    if (::fstat(descriptor, &made) != 0)
        ThrowFileError(errno);
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
            return false;
    }
    if (::fchmod(descriptor, old.st_mode & 07777) != 0)
        return false;
    if (::fstat(descriptor, &made) != 0)
        ThrowFileError(errno);
    return made.st_uid == old.st_uid && made.st_gid == old.st_gid &&
           (made.st_mode & 07777) == (old.st_mode & 07777);
}

} // namespace

FileUpdate::FileUpdate(const std::string& path) : TargetPath(FinalTarget(path)) {
    try {
        OpenLocked();
    } catch (...) {
        if (Descriptor >= 0)
            ::close(Descriptor);
        throw;
    }
}

void FileUpdate::OpenLocked() {
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    for (;;) {
        // O_NONBLOCK keeps a pipe without a reader from holding the program; a plain file ignores it.
        Descriptor = CallOpen(TargetPath, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY, 0666);
        if (Descriptor < 0)
            ThrowFileError(errno);
        if (::fstat(Descriptor, &Info) != 0)
            ThrowFileError(errno);
        if (!S_ISREG(Info.st_mode))
            return;
        Lock(Descriptor);
        // The copy that held the lock before may have renamed a new file over the one locked here.
        struct stat now {};
        if (::stat(TargetPath.c_str(), &now) == 0 && SameFile(now, Info)) {
            if (::fstat(Descriptor, &Info) != 0)
                ThrowFileError(errno);
            return;
        }
        ::close(Descriptor);
        Descriptor = -1;
        if (std::chrono::steady_clock::now() >= deadline)
            ThrowFileError(EWOULDBLOCK);
    }
}

FileUpdate::~FileUpdate() {
    if (Descriptor >= 0)
        ::close(Descriptor);
}

bool FileUpdate::IsPlainFile() const {
    return S_ISREG(Info.st_mode);
}

bool FileUpdate::IsEmpty() const {
    return IsPlainFile() && Info.st_size == 0;
}

void FileUpdate::Replace(const std::string& bytes) {
    if (!IsPlainFile()) {
        // A pipe or a device takes the bytes now or never; waiting for it would hang the window.
        const ssize_t got = CallWrite(Descriptor, bytes.data(), bytes.size());
        if (got < 0)
            ThrowFileError(errno);
        if (static_cast<std::size_t>(got) < bytes.size())
            ThrowFileError(EAGAIN);
        CloseReporting(Descriptor);
        return;
    }
    RemoveOldTemporaryFiles(TargetPath);
    // Another hard link would keep the old content under its other name.
    if (Info.st_nlink == 1)
        ReplaceByRename(bytes);
    else
        WriteInPlace(bytes);
}

void FileUpdate::ReplaceByRename(const std::string& bytes) {
    // Taken only under the lock, so one name is enough; a crashed run's file is simply replaced.
    const std::string path = FolderOf(TargetPath) + "." + NameOf(TargetPath) + ".tmp";
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        WriteInPlace(bytes);
        return;
    }
    const int descriptor = CallOpen(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        // A folder that takes no new file may still hold a file that may be written, as a shared
        // record often is; a full folder may still take the same number of bytes in place.
        if (errno == EACCES || errno == EPERM || errno == EEXIST || errno == ENOSPC || errno == EDQUOT) {
            WriteInPlace(bytes);
            return;
        }
        ThrowFileError(errno);
    }
    TemporaryFile temporary(path, descriptor);
    if (!TakeOverAttributes(temporary.Get(), Info)) {
        temporary.Discard();
        WriteInPlace(bytes);
        return;
    }
    int error = TryWriteAll(temporary.Get(), bytes);
    if (error == 0)
        error = TryFlush(temporary.Get());
    if (IsFull(error)) {
        // A full disk may still take the same number of bytes in place.
        temporary.Discard();
        WriteInPlace(bytes);
        return;
    }
    if (error != 0)
        ThrowFileError(error);
    temporary.Close();
    if (!temporary.RenameOver(TargetPath)) {
        temporary.Discard();
        WriteInPlace(bytes);
        return;
    }
    FlushFolder(TargetPath);
}

void FileUpdate::WriteInPlace(const std::string& bytes) {
    // The room for the new content is taken before the first byte changes; overwriting the old bytes
    // and then cutting the rest needs no more.
    if (!bytes.empty())
        Reserve(Descriptor, static_cast<off_t>(bytes.size()));
    if (const int error = TryWriteAll(Descriptor, bytes); error != 0)
        ThrowFileError(error);
    if (::ftruncate(Descriptor, static_cast<off_t>(bytes.size())) != 0)
        ThrowFileError(errno);
    // From here the file holds the new content, whatever the disk says of flushing it.
    try {
        if (const int error = TryFlush(Descriptor); error != 0)
            ThrowFileError(error);
        CloseReporting(Descriptor);
    } catch (const QuizError& error) {
        throw WrittenButNotFlushed(error.Message());
    }
}

void SetFileCalls(FileCalls calls) {
    Calls() = std::move(calls);
}

} // namespace core
