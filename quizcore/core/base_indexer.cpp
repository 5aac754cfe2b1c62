#include "core/base_indexer.h"

#include "core/question_base.h"

#include <bit>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

constexpr int LinesPerRecord = 6;
constexpr int LinesBeforeLevel = LinesPerRecord - 1;
constexpr std::size_t BlockBytes = 64;

// Bit i set when byte i of the `size` bytes at `bytes` is a line feed.
std::uint64_t LineFeedsIn(const char* bytes, std::size_t size) {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < size; ++i)
        mask |= static_cast<std::uint64_t>(bytes[i] == '\n') << i;
    return mask;
}

std::uint64_t LineFeedsInBlock(const char* bytes) {
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const auto quarter = [&](int i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        return static_cast<std::uint64_t>(
            static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed))));
    };
    return quarter(0) | quarter(1) << 16 | quarter(2) << 32 | quarter(3) << 48;
#else
    return LineFeedsIn(bytes, BlockBytes);
#endif
}

// The level line's text as its pieces come in, CRs dropped; three bytes already make it no level.
class LevelLine {
public:
    void Clear() { Size = 0; }
    void Add(const char* begin, const char* end) {
        for (; begin < end && Size < 3; ++begin) {
            if (*begin != '\r')
                Text[Size++] = *begin;
        }
    }
    int Level() const { return LevelOfText(std::string_view(Text, Size)); }

private:
    char Text[3] = {};
    std::size_t Size = 0;
};

class Indexer {
public:
    explicit Indexer(TextFileReader& file) : File(file) {}

    // Scans one buffer that starts at file offset `start`; false when the base ended inside it.
    bool Scan(std::string_view bytes, std::uint64_t start) {
        Begin = bytes.data();
        End = Begin + bytes.size();
        BeginOffset = start;
        if (LinesInRecord == LinesBeforeLevel)
            LevelStart = Begin;
        if (AtRecordStart && !OpenRecord(Begin))
            return false;
        const char* block = Begin;
        for (; End - block >= static_cast<std::ptrdiff_t>(BlockBytes); block += BlockBytes) {
            if (!ScanBlock(block, BlockBytes, LineFeedsInBlock(block)))
                return false;
        }
        const auto rest = static_cast<std::size_t>(End - block);
        if (rest > 0 && !ScanBlock(block, rest, LineFeedsIn(block, rest)))
            return false;
        if (LinesInRecord == LinesBeforeLevel)
            Level.Add(LevelStart, End);
        PreviousByte = End[-1];
        return true;
    }

    // The physical end of the file at offset `end`.
    void Finish(std::uint64_t end) {
        if (!RecordOpen)
            return;
        if (end - LineStart > TextFileReader::MaxLineBytes)
            File.ThrowLineTooLong(LineNumber());
        // Fewer lines than a record: its level line reads as "" or byte 26, no level.
        Index.Add(RecordStart, LinesInRecord == LinesBeforeLevel ? Level.Level() : 0);
    }

    RecordIndex Take() { return std::move(Index); }

private:
    std::uint64_t OffsetOf(const char* at) const {
        return BeginOffset + static_cast<std::uint64_t>(at - Begin);
    }
    std::uint64_t LineNumber() const {
        return static_cast<std::uint64_t>(Index.Count()) * LinesPerRecord + LinesInRecord + 1;
    }

    // A record begins at `at` unless the base ends there; a start at the buffer's end waits for the next.
    bool OpenRecord(const char* at) {
        AtRecordStart = at == End;
        if (AtRecordStart)
            return true;
        if (*at == TextFileReader::EndOfFileMark)
            return false;
        RecordOpen = true;
        RecordStart = OffsetOf(at);
        return true;
    }

    // Only the first line end of a block can close a line begun before it; the others are closer together
    // than the bound.
    void CheckLineLength(const char* block, std::size_t size, std::uint64_t lineFeeds) {
        if (lineFeeds == 0) {
            if (OffsetOf(block) + size - LineStart > TextFileReader::MaxLineBytes + 1)
                File.ThrowLineTooLong(LineNumber());
            return;
        }
        const char* lineFeed = block + std::countr_zero(lineFeeds);
        std::uint64_t length = OffsetOf(lineFeed) - LineStart;
        if (length > TextFileReader::MaxLineBytes) {
            const char before = lineFeed > Begin ? lineFeed[-1] : PreviousByte;
            if (length - (before == '\r' ? 1 : 0) > TextFileReader::MaxLineBytes)
                File.ThrowLineTooLong(LineNumber());
        }
        LineStart = OffsetOf(block) + BlockBytes - static_cast<std::uint64_t>(std::countl_zero(lineFeeds));
    }

    bool ScanBlock(const char* block, std::size_t size, std::uint64_t lineFeeds) {
        CheckLineLength(block, size, lineFeeds);
        while (lineFeeds != 0) {
            const char* lineEnd = block + std::countr_zero(lineFeeds);
            lineFeeds &= lineFeeds - 1;
            if (++LinesInRecord < LinesPerRecord) {
                if (LinesInRecord == LinesBeforeLevel) {
                    LevelStart = lineEnd + 1;
                    Level.Clear();
                }
                continue;
            }
            Level.Add(LevelStart, lineEnd);
            Index.Add(RecordStart, Level.Level());
            RecordOpen = false;
            LinesInRecord = 0;
            if (!OpenRecord(lineEnd + 1))
                return false;
        }
        return true;
    }

    TextFileReader& File;
    RecordIndex Index;
    LevelLine Level;
    const char* Begin = nullptr;
    const char* End = nullptr;
    std::uint64_t BeginOffset = 0;
    const char* LevelStart = nullptr;
    std::uint64_t LineStart = 0;
    std::uint64_t RecordStart = 0;
    int LinesInRecord = 0;
    bool AtRecordStart = true;
    bool RecordOpen = false;
    char PreviousByte = 0;
};

} // namespace

RecordIndex IndexBase(TextFileReader& file) {
    Indexer indexer(file);
    for (;;) {
        const std::string_view bytes = file.TakeBuffered();
        if (bytes.empty()) {
            indexer.Finish(file.Offset());
            break;
        }
        if (!indexer.Scan(bytes, file.Offset() - bytes.size()))
            break;
    }
    return indexer.Take();
}

} // namespace core
