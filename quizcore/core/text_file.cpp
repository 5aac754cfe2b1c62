#include "core/text_file.h"

#include "core/quiz_error.h"
#include "core/read_ahead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace core {

namespace {
constexpr std::size_t BufferSize = 64 * 1024;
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

TextFileReader::TextFileReader(const std::string& path)
    : Name(path), Storage(std::make_unique_for_overwrite<char[]>(PaddingBefore + BufferSize + PaddingAfter)),
      Buffer(Storage.get() + PaddingBefore) {
    std::memset(Storage.get(), 0, PaddingBefore);
    // Without O_NONBLOCK a named pipe in the file's place would hold the program until a writer came.
    do {
        Descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (Descriptor < 0 && errno == EINTR);
    if (Descriptor < 0)
        ThrowFileError(errno);
}

TextFileReader::~TextFileReader() {
    // The thread reads from the descriptor until it is stopped.
    Ahead.reset();
    ::close(Descriptor);
}

void TextFileReader::ReadAheadWhenLarge(std::uint64_t minimumBytes) {
    struct stat status {};
    if (Ahead || BufferStart != 0 || Length != 0 || PositionedReadSize != 0 ||
        ::fstat(Descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) < minimumBytes)
        return;
    // The reading thread would only take turns with the scanning one on a single core.
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) != 0 || CPU_COUNT(&cores) < 2)
        return;
    try {
        Ahead = std::make_unique<ReadAhead>(Descriptor, BufferSize, PaddingBefore, PaddingAfter);
    } catch (const std::system_error&) {
        // No thread to spare: the same reads, one after another.
    }
}

void TextFileReader::ThrowLineTooLong(std::uint64_t lineNumber) const {
    throw QuizError("Line " + std::to_string(lineNumber) + " of " + Name + " is longer than " +
                    std::to_string(MaxLineBytes) + " bytes");
}

bool TextFileReader::FillBuffer() {
    BufferStart += Length;
    Position = 0;
    Length = 0;
    if (Ahead) {
        const ReadAhead::Filled filled = Ahead->Next();
        if (filled.Length == 0) {
            // The end or an error, where the thread stopped: any further read is done here as before.
            Ahead.reset();
            Buffer = Storage.get() + PaddingBefore;
            std::memset(Buffer, 0, PaddingAfter);
            if (filled.Error != 0)
                ThrowFileError(filled.Error);
            return false;
        }
        Buffer = filled.Bytes;
        Length = filled.Length;
        if (BufferStart + Length > MaxFileBytes)
            throw QuizError(Name + " is longer than " + std::to_string(MaxFileBytes) + " bytes");
        return true;
    }
    for (;;) {
        ssize_t got;
        if (PositionedReadSize == 0) {
            got = ::read(Descriptor, Buffer, BufferSize);
        } else {
            got = ::pread(Descriptor, Buffer, PositionedReadSize, static_cast<off_t>(BufferStart));
            PositionedReadSize = std::min(PositionedReadSize * 2, BufferSize);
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
    Ahead.reset();
    Buffer = Storage.get() + PaddingBefore;
    BufferStart = offset;
    Position = 0;
    Length = 0;
    LinesRead = linesBefore;
    PositionedReadSize = FirstPositionedRead;
    AtLineStart = true;
    EmptyLineGiven = false;
}

} // namespace core
