#include "core/file_replacement.h"

#include "core/quiz_error.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace core {

namespace {

// The kernel's own limit on symbolic links in a row.
constexpr int MaxLinkHops = 40;
// A name that turns into a link between the walk and the opening is walked again this often.
constexpr int MaxOpenAttempts = 3;
constexpr auto LockRetryPause = std::chrono::microseconds(200);

FileCalls& Calls() {
    static FileCalls calls;
    return calls;
}

void BeforeChange() {
    if (Calls().BeforeChange)
        Calls().BeforeChange();
}

// Closes a descriptor that nothing was written through; its result tells nothing.
void CloseQuietly(int& descriptor) {
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

std::deque<std::string> PartsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

int OpenFolder(const char* path) {
    const int folder = ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        ThrowFileError(errno);
    return folder;
}

// What the kernel's protection of links in shared folders refuses: a link in a sticky folder that
// everybody may write, owned neither by this user nor by the folder's owner.
bool IsPlantedLink(int folder, const struct stat& link) {
    if (link.st_uid == ::geteuid())
        return false;
    struct stat info {};
    if (::fstat(folder, &info) != 0)
        return true;
    const bool shared = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
    return shared && link.st_uid != info.st_uid;
}

// The folder that holds the file that `path` names after every link, and the file's name there; the
// file need not exist. Info says what the name is (st_mode 0 when it does not exist).
struct Place {
    int Folder = -1;
    std::string Name;
    struct stat Info {};
};

Place Walk(const std::string& path) {
    std::deque<std::string> rest = PartsOf(path);
    Place place;
    place.Folder = OpenFolder(!path.empty() && path.front() == '/' ? "/" : ".");
    try {
        for (int hops = 0;;) {
            place.Name = rest.empty() ? "." : rest.front();
            if (!rest.empty())
                rest.pop_front();
            if (::fstatat(place.Folder, place.Name.c_str(), &place.Info, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT && rest.empty()) {
                    place.Info = {};
                    return place;
                }
                // A folder of the path is missing: the path, not the file, is wrong.
                ThrowFileError(errno == ENOENT ? ENOTDIR : errno);
            }
            if (S_ISLNK(place.Info.st_mode)) {
                if (++hops > MaxLinkHops)
                    ThrowFileError(ELOOP);
                if (IsPlantedLink(place.Folder, place.Info))
                    ThrowFileError(EACCES);
                char target[PATH_MAX];
                const ssize_t length = ::readlinkat(place.Folder, place.Name.c_str(), target, sizeof target);
                if (length < 0)
                    ThrowFileError(errno);
                if (static_cast<std::size_t>(length) == sizeof target)
                    ThrowFileError(ENAMETOOLONG);
                const std::string next(target, static_cast<std::size_t>(length));
                std::deque<std::string> parts = PartsOf(next);
                rest.insert(rest.begin(), parts.begin(), parts.end());
                if (!next.empty() && next.front() == '/') {
                    CloseQuietly(place.Folder);
                    place.Folder = OpenFolder("/");
                }
                continue;
            }
            if (rest.empty())
                return place;
            const int inner =
                ::openat(place.Folder, place.Name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0)
                ThrowFileError(errno);
            CloseQuietly(place.Folder);
            place.Folder = inner;
        }
    } catch (...) {
        CloseQuietly(place.Folder);
        throw;
    }
}

int CallOpen(int folder, const std::string& name, int flags, mode_t mode) {
    flags |= O_CLOEXEC | O_NOFOLLOW;
    if (flags & O_CREAT)
        BeforeChange();
    // The seams stand for the writing's calls; a plain reading is no part of it.
    const bool seam = Calls().Open && (flags & O_ACCMODE) != O_RDONLY;
    int descriptor;
    do {
        descriptor = seam ? Calls().Open(folder, name.c_str(), flags, mode)
                          : ::openat(folder, name.c_str(), flags, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

struct Opened {
    Place Where;
    int Descriptor = -1;
};

// `flags` for a plain file or a missing one, `otherFlags` for whatever else the name is. Only a missing
// file is created: a kernel that protects files in sticky folders refuses O_CREAT on another user's
// file there, even one that everybody may write.
Opened OpenPlace(const std::string& path, int flags, mode_t mode, int otherFlags) {
    for (int attempt = 1;; ++attempt) {
        Opened opened{Walk(path)};
        const mode_t found = opened.Where.Info.st_mode;
        const int openFlags = found == 0 ? flags : S_ISREG(found) ? flags & ~O_CREAT : otherFlags;
        opened.Descriptor = CallOpen(opened.Where.Folder, opened.Where.Name, openFlags, mode);
        if (opened.Descriptor >= 0)
            return opened;
        const int error = errno;
        CloseQuietly(opened.Where.Folder);
        // Creating fails this way only when the folder itself is gone: the path is wrong.
        if (error == ENOENT && (openFlags & O_CREAT))
            ThrowFileError(ENOTDIR);
        // The name changed between the walk and the opening: made a link, or removed.
        const bool changed = error == ELOOP || (error == ENOENT && (flags & O_CREAT));
        if (!changed || attempt == MaxOpenAttempts)
            ThrowFileError(error);
    }
}

ssize_t CallWrite(int descriptor, const char* bytes, std::size_t count) {
    BeforeChange();
    ssize_t got;
    do {
        got = Calls().Write ? Calls().Write(descriptor, bytes, count) : ::write(descriptor, bytes, count);
    } while (got < 0 && errno == EINTR);
    return got;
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

// One positioned write of the whole content, continued only where the system took part of it. 0, or
// the errno of the failure.
int TryWriteAllAt(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        BeforeChange();
        const char* from = bytes.data() + written;
        const std::size_t count = bytes.size() - written;
        const off_t offset = static_cast<off_t>(written);
        const ssize_t got = Calls().WriteAt ? Calls().WriteAt(descriptor, from, count, offset)
                                            : ::pwrite(descriptor, from, count, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return EIO;
        written += static_cast<std::size_t>(got);
    }
    return 0;
}

// 0, or the errno of the failure.
int TryTruncate(int descriptor, off_t length) {
    BeforeChange();
    while ((Calls().Truncate ? Calls().Truncate(descriptor, length) : ::ftruncate(descriptor, length)) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Room for `length` bytes without a change of size, so that a reader never sees a longer file of
// zeros. A file system that cannot reserve gets none: the writing itself then meets a full disk.
void Reserve(int descriptor, off_t length) {
    BeforeChange();
    while ((Calls().Reserve ? Calls().Reserve(descriptor, length)
                            : ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, length)) != 0) {
        if (errno == EOPNOTSUPP || errno == ENOSYS)
            return;
        if (errno != EINTR)
            ThrowFileError(errno);
    }
}

// 0, or the errno of the failure.
int TryFlush(int descriptor) {
    BeforeChange();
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
    BeforeChange();
    if ((Calls().Close ? Calls().Close(closing) : ::close(closing)) != 0 && errno != EINTR)
        ThrowFileError(errno);
}

bool IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// Access lists and other extended attributes would not pass to a new file; in doubt, there are some.
bool HasExtendedAttributes(int descriptor) {
    const ssize_t length = ::flistxattr(descriptor, nullptr, 0);
    if (length < 0)
        return errno != ENOTSUP;
    return length > 0;
}

// The bytes the new content will cover, to be written back if writing it fails part-way.
std::string ReadPrefix(int descriptor, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t read = ::pread(descriptor, bytes.data() + got, length - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            ThrowFileError(errno);
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return bytes;
}

// Without this the renamed name itself could be lost in a power cut. The rename has happened, so the
// new content is the file's whichever way this goes: a failure here is no failure of the writing.
void FlushFolder(int folder) {
    const int descriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

using Clock = std::chrono::steady_clock;

// How long the lock is waited for: the wait, from the last sign of another copy's progress, and four
// waits at the most, so that many copies counting at once wait their turns while one stopped with
// the lock held is reported after the wait.
struct LockDeadline {
    Clock::time_point Start = Clock::now();
    Clock::time_point Due = Start + Calls().LockWait;
    void Progressed() { Due = std::min(Clock::now() + Calls().LockWait, Start + 4 * Calls().LockWait); }
    bool Passed() const { return Clock::now() >= Due; }
};

bool SameChange(const struct stat& one, const struct stat& other) {
    return one.st_ctim.tv_sec == other.st_ctim.tv_sec && one.st_ctim.tv_nsec == other.st_ctim.tv_nsec;
}

// Waits for the lock that `operation` asks for; false when another program holds it past the
// deadline. The file changing under the holder (written, renamed over) is its progress. A file system
// without locks is used unlocked.
bool Lock(int descriptor, int operation, LockDeadline& deadline) {
    struct stat seen {};
    ::fstat(descriptor, &seen);
    while (::flock(descriptor, operation | LOCK_NB) != 0) {
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            ThrowFileError(errno);
        struct stat now {};
        if (::fstat(descriptor, &now) == 0 && !SameChange(now, seen)) {
            seen = now;
            deadline.Progressed();
        }
        if (deadline.Passed())
            return false;
        std::this_thread::sleep_for(LockRetryPause);
    }
    return true;
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removed again unless renamed over the target. Only while the target's lock is held: the name is
// the same for every copy of the program.
class TemporaryFile {
public:
    TemporaryFile(int folder, const std::string& name, int descriptor)
        : Folder(folder), Name(name), Descriptor(descriptor) {}
    ~TemporaryFile() { Discard(); }
    // Removes it now, before the target is written in place: that ends by closing the target, which
    // lets the lock go, and a removal after that could take another copy's file.
    void Discard() {
        CloseQuietly(Descriptor);
        if (!Gone) {
            BeforeChange();
            ::unlinkat(Folder, Name.c_str(), 0);
        }
        Gone = true;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Get() const { return Descriptor; }
    void Close() { CloseReporting(Descriptor); }
    // False when the folder refuses the rename, as a sticky folder does for another user's file, or
    // the target is a mount point of its own (a file mounted in its place).
    bool RenameOver(const std::string& target) {
        BeforeChange();
        const int result = Calls().Rename ? Calls().Rename(Folder, Name.c_str(), target.c_str())
                                          : ::renameat(Folder, Name.c_str(), Folder, target.c_str());
        if (result != 0) {
            if (errno == EACCES || errno == EPERM || errno == EBUSY || errno == EXDEV)
                return false;
            ThrowFileError(errno);
        }
        Gone = true;
        return true;
    }

private:
    int Folder;
    std::string Name;
    int Descriptor;
    bool Gone = false; // renamed over the target or removed
};

// The new file takes the old one's owner, group and permissions where the system allows; false when
// it cannot, or when it has extended attributes of its own (an access list inherited from the folder),
// and the rename would change who may use the file.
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
           (made.st_mode & 07777) == (old.st_mode & 07777) && !HasExtendedAttributes(descriptor);
}

} // namespace

int OpenRefusingPlantedLinks(const std::string& path, int flags, mode_t mode) {
    Opened opened = OpenPlace(path, flags, mode, flags);
    CloseQuietly(opened.Where.Folder);
    return opened.Descriptor;
}

void WaitForWriters(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    LockDeadline deadline;
    try {
        Lock(descriptor, LOCK_SH, deadline);
    } catch (const QuizError&) {
        // No lock to be had is no reason not to read.
    }
}

FileUpdate::FileUpdate(const std::string& path) : Name(NameOf(path)) {
    try {
        OpenLocked(path);
    } catch (...) {
        CloseQuietly(Descriptor);
        CloseQuietly(Folder);
        throw;
    }
}

void FileUpdate::OpenLocked(const std::string& path) {
    LockDeadline deadline;
    for (;;) {
        // O_NONBLOCK keeps a pipe without a reader from holding the program; a plain file ignores it.
        // Opened for reading too, a pipe would be its own reader and take bytes that nobody reads.
        const int pipeFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY;
        const Opened opened = OpenPlace(path, O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY, 0666, pipeFlags);
        Folder = opened.Where.Folder;
        Name = opened.Where.Name;
        Descriptor = opened.Descriptor;
        if (::fstat(Descriptor, &Info) != 0)
            ThrowFileError(errno);
        if (!S_ISREG(Info.st_mode)) {
            // Made a pipe or a device between the walk and the opening.
            if ((::fcntl(Descriptor, F_GETFL) & O_ACCMODE) == O_RDWR) {
                CloseQuietly(Descriptor);
                Descriptor = CallOpen(Folder, Name, pipeFlags, 0);
                if (Descriptor < 0 || ::fstat(Descriptor, &Info) != 0)
                    ThrowFileError(errno);
            }
            return;
        }
        if (!Lock(Descriptor, LOCK_EX, deadline))
            throw QuizError(NameOf(path) + " is in use by another program");
        // The copy that held the lock before may have renamed a new file over the one locked here.
        struct stat now {};
        if (::fstatat(Folder, Name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(now, Info)) {
            if (::fstat(Descriptor, &Info) != 0)
                ThrowFileError(errno);
            return;
        }
        CloseQuietly(Descriptor);
        CloseQuietly(Folder);
        deadline.Progressed();
        if (deadline.Passed())
            throw QuizError(NameOf(path) + " is in use by another program");
    }
}

FileUpdate::~FileUpdate() {
    CloseQuietly(Descriptor);
    CloseQuietly(Folder);
}

std::unique_ptr<TextFileReader> FileUpdate::ReadFromStart() const {
    const int copy = ::fcntl(Descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        ThrowFileError(errno);
    if (::lseek(copy, 0, SEEK_SET) < 0) {
        const int error = errno;
        ::close(copy);
        ThrowFileError(error);
    }
    return std::make_unique<TextFileReader>(Name, copy);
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
    // Another hard link would keep the old content under its other name.
    if (Info.st_nlink == 1 && !HasExtendedAttributes(Descriptor))
        ReplaceByRename(bytes);
    else
        WriteInPlace(bytes);
}

void FileUpdate::ReplaceByRename(const std::string& bytes) {
    // Taken only under the lock, so one name is enough; a crashed run's file is simply replaced.
    const std::string temporaryName = "." + Name + ".tmp";
    BeforeChange();
    if (::unlinkat(Folder, temporaryName.c_str(), 0) != 0 && errno != ENOENT) {
        WriteInPlace(bytes);
        return;
    }
    const int descriptor = CallOpen(Folder, temporaryName, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (descriptor < 0) {
        // A folder that takes no new file may still hold a file that may be written, as a shared
        // record often is; a full folder may still take the same number of bytes in place.
        if (errno == EACCES || errno == EPERM || errno == EEXIST || errno == ENOSPC || errno == EDQUOT) {
            WriteInPlace(bytes);
            return;
        }
        ThrowFileError(errno);
    }
    TemporaryFile temporary(Folder, temporaryName, descriptor);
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
    if (!temporary.RenameOver(Name)) {
        temporary.Discard();
        WriteInPlace(bytes);
        return;
    }
    FlushFolder(Folder);
}

void FileUpdate::WriteInPlace(const std::string& bytes) {
    const auto oldSize = static_cast<std::size_t>(Info.st_size);
    const std::string covered = ReadPrefix(Descriptor, std::min(oldSize, bytes.size()));
    // The room is taken before the first byte changes, and the size changes only by the bytes written,
    // so a reader sees the old content or the new, never a longer file of zeros.
    if (!bytes.empty())
        Reserve(Descriptor, static_cast<off_t>(bytes.size()));
    int error = TryWriteAllAt(Descriptor, bytes);
    if (error == 0 && bytes.size() < oldSize)
        error = TryTruncate(Descriptor, static_cast<off_t>(bytes.size()));
    if (error != 0) {
        // The old bytes need no room they did not have: the file was at least this long.
        if (TryWriteAllAt(Descriptor, covered) == 0 && bytes.size() > oldSize)
            TryTruncate(Descriptor, static_cast<off_t>(oldSize));
        ThrowFileError(error);
    }
    // From here the file holds the new content, whatever the disk says of flushing it.
    try {
        if (const int flushError = TryFlush(Descriptor); flushError != 0)
            ThrowFileError(flushError);
        CloseReporting(Descriptor);
    } catch (const QuizError& failure) {
        throw WrittenButNotFlushed(failure.Message());
    }
}

void SetFileCalls(FileCalls calls) {
    Calls() = std::move(calls);
}

} // namespace core
