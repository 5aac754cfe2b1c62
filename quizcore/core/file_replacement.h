#pragma once

#include "core/quiz_error.h"
#include "core/text_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace core {

// The new content is in the file, but the disk failed to confirm it: the error is the disk's, and the
// content is not to be written again.
class WrittenButNotFlushed : public QuizError {
public:
    using QuizError::QuizError;
};

// Opens the file that `path` names as open() does with `flags`, but walks the path itself through
// folder descriptors, so that nothing can be swapped between a check and the use. A symbolic link in a
// sticky folder that everybody may write is followed only when it belongs to this user or to the
// folder's owner, whatever the kernel is set to: another user of a shared folder cannot point the
// player's record at the player's own files. Such a link fails as "File access denied", a folder of
// the path that does not exist as "Invalid filename". Throws QuizError with the system's message.
int OpenRefusingPlantedLinks(const std::string& path, int flags, mode_t mode = 0);

// Waits, as an update does, for another copy that writes the file open on `descriptor`, and holds a
// shared lock on it until it is closed, so that a record being written in place is read whole. A file
// system without locks, or a holder stopped past the wait, leaves the file to be read as it is.
void WaitForWriters(int descriptor);

// One update of a small file that other copies of the program may update at the same moment. Opening
// it takes an exclusive advisory lock on the file, held until the update is destroyed, so that what is
// read while it is held and then written cannot lose another copy's change. No step blocks: the lock is
// waited for a short time, and a file that is no plain file (a pipe, a device) is opened non-blocking
// and must take the bytes at once. Every failure throws QuizError with the system's message.
class FileUpdate {
public:
    // Opens the file that `path` names for reading and writing, following links as
    // OpenRefusingPlantedLinks does; a missing file is created. A file that may not be read and
    // written fails here, before anything changes; a file that another program holds locked without
    // changing it for longer than the wait fails as "NAME is in use by another program".
    explicit FileUpdate(const std::string& path);
    ~FileUpdate();
    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;

    // A reader of the locked file from its start: what is re-read is what is written over.
    std::unique_ptr<TextFileReader> ReadFromStart() const;
    // A plain file, so locked and worth re-reading; false for a pipe or a device.
    bool IsPlainFile() const;
    // A plain file holding nothing, as one just created does.
    bool IsEmpty() const;

    // Gives the file the content `bytes` so that a failure at any step leaves the old content whole.
    // The bytes go to `.NAME.tmp` beside the file, are flushed to disk and renamed over it, then the
    // folder is flushed. Where the renamed file would not be the same file (another owner or group,
    // other hard links, access lists or other extended attributes) or the folder takes no new file or
    // refuses the rename, the file is written in place: its room reserved without changing its size
    // (where the file system can), the whole content written at once, the size set after, and the old
    // bytes written back when that fails part-way; so is a full disk that took the temporary file but
    // not its bytes. A failure to flush what was written in place throws WrittenButNotFlushed. A pipe
    // or a device is written in place, at once or not at all. Call it once.
    void Replace(const std::string& bytes);

private:
    void OpenLocked(const std::string& path);
    void ReplaceByRename(const std::string& bytes);
    void WriteInPlace(const std::string& bytes);

    std::string Name;
    int Folder = -1;
    int Descriptor = -1;
    struct stat Info {};
};

// The system calls that writing makes. Tests replace one to fail it the way a full or failing disk
// does; an empty member is the real call. Each returns what the system call does, with errno set.
// Names are relative to the folder descriptor `folder`.
struct FileCalls {
    std::function<int(int folder, const char* name, int flags, mode_t mode)> Open;
    // Writes at the descriptor's position: the temporary file, a pipe or a device.
    std::function<ssize_t(int descriptor, const void* bytes, std::size_t count)> Write;
    // Writes at `offset`: the file written in place.
    std::function<ssize_t(int descriptor, const void* bytes, std::size_t count, off_t offset)> WriteAt;
    // Takes room for `length` bytes from the start without changing the size, as fallocate() does.
    std::function<int(int descriptor, off_t length)> Reserve;
    std::function<int(int descriptor, off_t length)> Truncate;
    std::function<int(int descriptor)> Flush;
    std::function<int(int descriptor)> Close;
    std::function<int(int folder, const char* from, const char* to)> Rename;
    // Runs before each system call that may change a file or a folder: the places where a crash or a
    // kill may land.
    std::function<void()> BeforeChange;
    // How long the lock is waited for without a change to the file. Another copy holds it only while it
    // writes a few hundred bytes; one that holds it longer without writing has hung or stopped, and the
    // player gets a message, not a frozen window. Copies that keep writing are waited for up to four
    // times as long.
    std::chrono::milliseconds LockWait{250};
};
void SetFileCalls(FileCalls calls);

} // namespace core
