#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace fuzzing {

// Stops the run with the finding, so that the fuzzer keeps the input that led there.
[[noreturn]] void Fail(const char* what, const std::string& detail = "");
inline void Check(bool holds, const char* what, const std::string& detail = "") {
    if (!holds)
        Fail(what, detail);
}

// A file of these bytes in memory, named by a path that every open() takes; the same path each time.
std::string MemoryFile(const std::string& bytes);

// The lines of a file by the line rules, written plainly: split at LF, every CR dropped; a file that
// ends with LF (or is empty) has no line after that LF.
std::vector<std::string> ModelLines(const std::string& bytes);
// What the n-th read (from 0) gives: a line of the file, then "" once if the file ends with a line end
// or is empty, then the single byte 26 for ever.
std::string ModelReadLine(const std::string& bytes, const std::vector<std::string>& lines, std::size_t n);

// The lines of a results record of these bytes with line `level` raised by `by`, as the game writes
// them: sixteen lines, each ended by CR LF.
std::string RaisedRecord(const std::string& bytes, int level, int by);

// The file's bytes, or "" when it cannot be read.
std::string ReadAll(const char* name);
// The names in the current folder.
std::set<std::string> FilesHere();
// A folder of this process's own, in memory where there is one, made once and emptied at every call.
void EnterEmptyFolder();

// Far beyond anything a window can show and any line a reader is bounded to refuse; inputs longer than
// this may be refused with an error, shorter ones never.
constexpr std::size_t LongestUnrefusedInput = 4096;

} // namespace fuzzing
