#pragma once

#include "core/quiz_error.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace core {

// The new content is in the file, but the disk failed to confirm it: the error is the disk's, and the
// content is not to be written again.
class WrittenButNotFlushed : public QuizError {
public:
    using QuizError::QuizError;
};

// One update of a small file that other copies of the program may update at the same moment. Opening
// it takes an exclusive advisory lock on the file, held until the update is destroyed, so that what is
// read while it is held and then written cannot lose another copy's change. No step blocks: the lock is
// waited for a bounded time, and a file that is no plain file (a pipe, a device) is opened non-blocking
// and must take the bytes at once. Every failure throws QuizError with the system's message.
class FileUpdate {
public:
    // Opens the file that `path` names, following symbolic links, for writing; a missing file is
    // created. A file that may not be written fails here, before anything changes.
    explicit FileUpdate(const std::string& path);
    ~FileUpdate();
    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;

    // The file that the update writes, after the links: the one to re-read while the lock is held.
    const std::string& Target() const { return TargetPath; }
    // A plain file, so locked and worth re-reading; false for a pipe or a device.
    bool IsPlainFile() const;
    // A plain file holding nothing, as one just created does.
    bool IsEmpty() const;

    // Gives the file the content `bytes` so that a failure at any step leaves the old content whole.
    // The bytes go to `.NAME.tmp` beside the file, are flushed to disk and renamed over it, then the
    // folder is flushed. Where the renamed file would not be the same file (another owner or group,
    // other hard links) or the folder takes no new file or refuses the rename, the file is written in
    // place after its new size is reserved on the disk, so that a full disk fails before a byte
    // changes; so is a full disk that took the temporary file but not its bytes. A failure to flush
    // what was written in place throws WrittenButNotFlushed. A pipe or a device is written in place,
    // at once or not at all. Call it once.
    void Replace(const std::string& bytes);

private:
    void OpenLocked();
    void ReplaceByRename(const std::string& bytes);
    void WriteInPlace(const std::string& bytes);

    std::string TargetPath;
    int Descriptor = -1;
    struct stat Info {};
};

// The system calls that writing makes. Tests replace one to fail it the way a full or failing disk
// does; an empty member is the real call. Each returns what the system call does, with errno set.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> Open;
    std::function<ssize_t(int descriptor, const void* bytes, std::size_t count)> Write;
    std::function<int(int descriptor, off_t length)> Reserve;
    std::function<int(int descriptor)> Flush;
    std::function<int(int descriptor)> Close;
    std::function<int(const char* from, const char* to)> Rename;
};
void SetFileCalls(FileCalls calls);

} // namespace core
