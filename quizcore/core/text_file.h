#pragma once

#include "core/quiz_error.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace core {

// Reads a text file line by line with the system's line rules: a line ends at LF, every CR is dropped
// from the text, the last line needs no line end. Reading past the end is no error: the first line
// past the end is "" when the file ends with a line end (or is empty), and every further one is the
// single byte 26, which is what the record formats expect of a short file.
class TextFileReader {
public:
    static constexpr char EndOfFileMark = '\x1a';
    // Bounds far beyond anything a window can show. A longer line or file ends the read with an error
    // naming it, instead of holding the program and growing memory (a file linked to /dev/zero).
    // A line's length counts its bytes as they stand in the file, without its line end.
    static constexpr std::size_t MaxLineBytes = 64 * 1024;
    static constexpr std::uint64_t MaxFileBytes = std::uint64_t{1} << 30;
    // The most that one read takes in.
    static constexpr std::size_t BufferBytes = 64 * 1024;

    // What a read from a pipe or a terminal does when nothing has come yet: a window must not wait and
    // fails with the system's message; a command-line tool waits and reads its input to the end.
    enum class WhenNothingYet { Fail, Wait };

    // Opens the file for reading; throws QuizError with the system's message when it cannot. The
    // path is also the file's name in the errors of the bounds.
    explicit TextFileReader(const std::string& path, WhenNothingYet whenNothingYet = WhenNothingYet::Fail);
    // Reads a file opened already, from the descriptor's position; the reader closes the descriptor.
    TextFileReader(std::string name, int descriptor);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    void ReadLine(std::string& line);
    std::string ReadLine();
    // Reads lines the same way without keeping their text.
    void SkipLines(std::uint64_t count);

    // The next byte without consuming it, or -1 at the physical end of the file.
    int PeekByte();

    // Consumes and returns the unread bytes of the buffer, refilled first when it is empty; empty at the
    // physical end. For passes over raw bytes, which keep the line rules and bounds themselves. The
    // PaddingAfter bytes after them are readable too, and zeros, so that such a pass can read its last
    // block whole.
    std::string_view TakeBuffered();
    static constexpr std::size_t PaddingAfter = 64;

    // Byte offset of the next unread byte; a line start when taken between two ReadLine calls.
    std::uint64_t Offset() const { return BufferStart + Position; }

    // Continues reading at a line start that an earlier pass found, `linesBefore` lines into the file.
    // Reads from there on are small positioned reads, growing as needed: a few lines are wanted.
    void SeekToLineStart(std::uint64_t offset, std::uint64_t linesBefore);

    [[noreturn]] void ThrowLineTooLong(std::uint64_t lineNumber) const;
    // The name the errors give the file.
    const std::string& FileName() const { return Name; }

private:
    bool FillBuffer();
    void ConsumeLine(std::string* line);

    std::string Name;
    int Descriptor = -1;
    // The buffer with its padding.
    std::unique_ptr<char[]> Storage = std::make_unique_for_overwrite<char[]>(BufferBytes + PaddingAfter);
    char* Buffer = Storage.get();
    std::size_t Position = 0;
    std::size_t Length = 0;
    std::uint64_t BufferStart = 0;
    std::uint64_t LinesRead = 0;
    std::size_t PositionedReadSize = 0; // 0 while reading sequentially
    bool AtLineStart = true;
    bool EmptyLineGiven = false;
};

} // namespace core
