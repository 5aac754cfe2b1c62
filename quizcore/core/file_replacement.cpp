#include "core/file_replacement.h"

#include "core/quiz_error.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// The kernel's own limit on symbolic links in a row.
constexpr int MaxLinkHops = 40;
constexpr int MaxNameAttempts = 100;

WriteCall& ReplacedWriteCall() {
    static WriteCall call;
    return call;
}

int OpenFile(const std::string& path, int flags, mode_t mode = 0) {
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Linux releases the descriptor even when close() is interrupted, so EINTR is no failure.
void CloseReporting(int& descriptor) {
    const int closing = descriptor;
    descriptor = -1;
    if (::close(closing) != 0 && errno != EINTR)
        ThrowFileError(errno);
}

// Closed on every way out; Close() is the one that reports a failure, after the bytes are flushed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : Value(descriptor) {}
    ~Descriptor() {
        if (Value >= 0)
            ::close(Value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return Value; }
    void Close() { CloseReporting(Value); }

private:
    int Value;
};

void WriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t rest = bytes.size() - written;
        const char* from = bytes.data() + written;
        const ssize_t got = ReplacedWriteCall() ? ReplacedWriteCall()(descriptor, from, rest)
                                                : ::write(descriptor, from, rest);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowFileError(errno);
        if (got == 0)
            ThrowFileError(EIO);
        written += static_cast<std::size_t>(got);
    }
}

void FlushToDisk(int descriptor) {
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR)
            ThrowFileError(errno);
    }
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

void WriteInPlace(const std::string& target, const std::string& bytes) {
    Descriptor file(OpenFile(target, O_WRONLY | O_CREAT, 0666));
    if (file.Get() < 0)
        ThrowFileError(errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        ThrowFileError(errno);
    // Overwriting the old bytes before cutting the rest needs no new room on the disk.
    WriteAll(file.Get(), bytes);
    if (S_ISREG(info.st_mode)) {
        if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0)
            ThrowFileError(errno);
        FlushToDisk(file.Get());
    }
    file.Close();
}

// A new file beside the target that is removed again unless it was renamed over the target.
class TemporaryFile {
public:
    // Creates a file of a name not yet taken; when none can be made, Error() tells why.
    explicit TemporaryFile(const std::string& target) {
        const std::size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
            Path = folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            Value = OpenFile(Path, O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (Value >= 0) {
                Created = true;
                return;
            }
            OpenError = errno;
            if (OpenError != EEXIST)
                return;
        }
    }
    ~TemporaryFile() {
        if (Value >= 0)
            ::close(Value);
        if (Created && !Renamed)
            ::unlink(Path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Exists() const { return Created; }
    int Error() const { return OpenError; }
    int Get() const { return Value; }

    void Close() { CloseReporting(Value); }
    void RenameOver(const std::string& target) {
        if (::rename(Path.c_str(), target.c_str()) != 0)
            ThrowFileError(errno);
        Renamed = true;
    }

private:
    std::string Path;
    int Value = -1;
    int OpenError = 0;
    bool Created = false;
    bool Renamed = false;
};

// The new file takes the old one's owner where the system allows and its permissions in any case.
void TakeOverAttributes(int descriptor, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(descriptor, old.st_uid, old.st_gid);
    }
    if (::fchmod(descriptor, old.st_mode & 07777) != 0)
        ThrowFileError(errno);
}

} // namespace

void ReplaceFileContent(const std::string& path, const std::string& bytes) {
    const std::string target = FinalTarget(path);

    // Opening without truncating checks that the file may be written and changes nothing.
    struct stat old {};
    bool exists = false;
    {
        Descriptor check(OpenFile(target, O_WRONLY | O_NONBLOCK));
        if (check.Get() < 0 && errno != ENOENT)
            ThrowFileError(errno);
        if (check.Get() >= 0) {
            if (::fstat(check.Get(), &old) != 0)
                ThrowFileError(errno);
            exists = true;
        }
    }
    // A device or a pipe must never be renamed over.
    if (exists && !S_ISREG(old.st_mode)) {
        WriteInPlace(target, bytes);
        return;
    }

    TemporaryFile temporary(target);
    if (!temporary.Exists()) {
        // A folder that takes no new file may still hold a file that may be written, as a shared
        // record often is.
        if (temporary.Error() == EACCES || temporary.Error() == EPERM) {
            WriteInPlace(target, bytes);
            return;
        }
        ThrowFileError(temporary.Error());
    }
    if (exists)
        TakeOverAttributes(temporary.Get(), old);
    WriteAll(temporary.Get(), bytes);
    FlushToDisk(temporary.Get());
    temporary.Close();
    temporary.RenameOver(target);
}

void SetWriteCall(WriteCall call) {
    ReplacedWriteCall() = std::move(call);
}

} // namespace core
