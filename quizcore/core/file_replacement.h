#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace core {

// Gives the file at `path` the content `bytes` so that a failure at any point leaves the old file
// whole: the bytes go to a new file in the same folder, are flushed to disk and then renamed over the
// old one, which keeps its permissions. A symbolic link is followed and the file it names replaced.
// Throws QuizError with the system's message; a file that may not be written fails before anything
// is written. Where the folder takes no new file, or the file is no plain file, it is written in place.
void ReplaceFileContent(const std::string& path, const std::string& bytes);

// The call that puts bytes into an open file, write(2) unless replaced; tests put in one that fails
// part-way, the way a full disk does. An empty function restores write(2).
using WriteCall = std::function<ssize_t(int descriptor, const void* bytes, std::size_t count)>;
void SetWriteCall(WriteCall call);

} // namespace core
