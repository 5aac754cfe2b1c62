#include "core/text_file.h"

#include "core/quiz_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {
constexpr std::size_t BufferSize = 64 * 1024;

void AppendWithoutCarriageReturns(std::string& line, const char* begin, const char* end) {
    while (begin < end) {
        const char* cr = static_cast<const char*>(std::memchr(begin, '\r', end - begin));
        const char* stop = cr ? cr : end;
        line.append(begin, stop);
        begin = cr ? cr + 1 : end;
    }
}
} // namespace

TextFileReader::TextFileReader(const std::string& path) : Buffer(BufferSize) {
    // Without O_NONBLOCK a named pipe in the file's place would hold the program until a writer came.
    do {
        Descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (Descriptor < 0 && errno == EINTR);
    if (Descriptor < 0)
        ThrowFileError(errno);
}

TextFileReader::~TextFileReader() {
    ::close(Descriptor);
}

bool TextFileReader::FillBuffer() {
    BufferStart += Length;
    Position = 0;
    Length = 0;
    for (;;) {
        const ssize_t got = ::read(Descriptor, Buffer.data(), Buffer.size());
        if (got >= 0) {
            Length = static_cast<std::size_t>(got);
            return got > 0;
        }
        if (errno != EINTR)
            ThrowFileError(errno);
    }
}

int TextFileReader::PeekByte() {
    if (Position == Length && !FillBuffer())
        return -1;
    return static_cast<unsigned char>(Buffer[Position]);
}

void TextFileReader::ReadLine(std::string& line) {
    line.clear();
    if (PeekByte() < 0) {
        if (AtLineStart && !EmptyLineGiven) {
            EmptyLineGiven = true;
            return;
        }
        line.assign(1, EndOfFileMark);
        return;
    }
    for (;;) {
        const char* begin = Buffer.data() + Position;
        const char* end = Buffer.data() + Length;
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        AppendWithoutCarriageReturns(line, begin, lf ? lf : end);
        if (lf) {
            Position = static_cast<std::size_t>(lf - Buffer.data()) + 1;
            AtLineStart = true;
            return;
        }
        Position = Length;
        if (!FillBuffer()) {
            // The last line had no line end: no empty line follows it.
            AtLineStart = false;
            return;
        }
    }
}

std::string TextFileReader::ReadLine() {
    std::string line;
    ReadLine(line);
    return line;
}

void TextFileReader::SeekToLineStart(std::uint64_t offset) {
    if (::lseek(Descriptor, static_cast<off_t>(offset), SEEK_SET) < 0)
        ThrowFileError(errno);
    BufferStart = offset;
    Position = 0;
    Length = 0;
    AtLineStart = true;
    EmptyLineGiven = false;
}

} // namespace core
