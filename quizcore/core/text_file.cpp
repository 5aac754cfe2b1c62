#include "core/text_file.h"

#include "core/quiz_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {
constexpr std::size_t FirstPositionedRead = 4 * 1024;

void AppendWithoutCarriageReturns(std::string& line, const char* begin, const char* end) {
    while (begin < end) {
        const char* cr = static_cast<const char*>(std::memchr(begin, '\r', end - begin));
        const char* stop = cr ? cr : end;
        line.append(begin, stop);
        begin = cr ? cr + 1 : end;
    }
}
} // namespace

TextFileReader::TextFileReader(const std::string& path, WhenNothingYet whenNothingYet) : Name(path) {
    // Without O_NONBLOCK a named pipe in the file's place would hold the program until a writer came.
    do {
        Descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (Descriptor < 0 && errno == EINTR);
    if (Descriptor < 0)
        ThrowFileError(errno);
    // Opened without waiting for a writer all the same: a named pipe that never gets one reads as empty.
    if (whenNothingYet == WhenNothingYet::Wait) {
        const int flags = ::fcntl(Descriptor, F_GETFL);
        if (flags < 0 || ::fcntl(Descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            const int error = errno;
            ::close(Descriptor);
            ThrowFileError(error);
        }
    }
}

TextFileReader::TextFileReader(std::string name, int descriptor)
    : Name(std::move(name)), Descriptor(descriptor) {}

TextFileReader::~TextFileReader() {
    ::close(Descriptor);
}

void TextFileReader::ThrowLineTooLong(std::uint64_t lineNumber) const {
    throw QuizError("Line " + std::to_string(lineNumber) + " of " + Name + " is longer than " +
                    std::to_string(MaxLineBytes) + " bytes");
}

bool TextFileReader::FillBuffer() {
    BufferStart += Length;
    Position = 0;
    Length = 0;
    for (;;) {
        ssize_t got = 0;
        if (PositionedReadSize == 0) {
            got = ::read(Descriptor, Buffer, BufferBytes);
        } else {
            got = ::pread(Descriptor, Buffer, PositionedReadSize, static_cast<off_t>(BufferStart));
            PositionedReadSize = std::min(PositionedReadSize * 2, BufferBytes);
        }
        if (got >= 0) {
            Length = static_cast<std::size_t>(got);
            std::memset(Buffer + Length, 0, PaddingAfter);
            if (BufferStart + Length > MaxFileBytes)
                throw QuizError(Name + " is longer than " + std::to_string(MaxFileBytes) + " bytes");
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

std::string_view TextFileReader::TakeBuffered() {
    if (Position == Length && !FillBuffer())
        return {};
    const std::string_view bytes(Buffer + Position, Length - Position);
    Position = Length;
    return bytes;
}

void TextFileReader::ConsumeLine(std::string* line) {
    if (line)
        line->clear();
    ++LinesRead;
    if (PeekByte() < 0) {
        if (AtLineStart && !EmptyLineGiven) {
            EmptyLineGiven = true;
            return;
        }
        if (line)
            line->assign(1, EndOfFileMark);
        return;
    }
    std::size_t rawLength = 0;
    char lastByte = 0;
    for (;;) {
        const char* begin = Buffer + Position;
        const char* end = Buffer + Length;
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        const char* stop = lf ? lf : end;
        if (stop > begin)
            lastByte = stop[-1];
        rawLength += static_cast<std::size_t>(stop - begin);
        // A CR before the LF belongs to the line end, so one more byte may still come to nothing.
        const std::size_t length = rawLength - (lf && lastByte == '\r' ? 1 : 0);
        if (length > MaxLineBytes + (lf ? 0 : 1))
            ThrowLineTooLong(LinesRead);
        if (line)
            AppendWithoutCarriageReturns(*line, begin, stop);
        if (lf) {
            Position = static_cast<std::size_t>(lf - Buffer) + 1;
            AtLineStart = true;
            return;
        }
        Position = Length;
        if (!FillBuffer()) {
            if (rawLength > MaxLineBytes)
                ThrowLineTooLong(LinesRead);
            // The last line had no line end: no empty line follows it.
            AtLineStart = false;
            return;
        }
    }
}

void TextFileReader::ReadLine(std::string& line) {
    ConsumeLine(&line);
}

std::string TextFileReader::ReadLine() {
    std::string line;
    ConsumeLine(&line);
    return line;
}

void TextFileReader::SkipLines(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i)
        ConsumeLine(nullptr);
}

void TextFileReader::SeekToLineStart(std::uint64_t offset, std::uint64_t linesBefore) {
    BufferStart = offset;
    Position = 0;
    Length = 0;
    LinesRead = linesBefore;
    PositionedReadSize = FirstPositionedRead;
    AtLineStart = true;
    EmptyLineGiven = false;
}

} // namespace core
