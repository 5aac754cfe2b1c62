#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// Reads a text file line by line with the system's line rules: a line ends at LF, every CR is dropped
// from the text, the last line needs no line end. Reading past the end is no error: the first line
// past the end is "" when the file ends with a line end (or is empty), and every further one is the
// single byte 26, which is what the record formats expect of a short file.
class TextFileReader {
public:
    static constexpr char EndOfFileMark = '\x1a';

    // Opens the file for reading; throws QuizError with the system's message when it cannot.
    explicit TextFileReader(const std::string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    void ReadLine(std::string& line);
    std::string ReadLine();

    // The next byte without consuming it, or -1 at the physical end of the file.
    int PeekByte();

    // Byte offset of the next unread byte; a line start when taken between two ReadLine calls.
    std::uint64_t Offset() const { return BufferStart + Position; }

    // Continues reading at a line start that an earlier Offset() gave.
    void SeekToLineStart(std::uint64_t offset);

private:
    bool FillBuffer();

    int Descriptor = -1;
    std::vector<char> Buffer;
    std::size_t Position = 0;
    std::size_t Length = 0;
    std::uint64_t BufferStart = 0;
    bool AtLineStart = true;
    bool EmptyLineGiven = false;
};

} // namespace core
