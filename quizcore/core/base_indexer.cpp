#include "core/base_indexer.h"

#include "core/question_base.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

static_assert(TextFileReader::MaxFileBytes <= RecordIndex::OffsetLimit);

constexpr std::uint32_t BlockBytes = 64;
static_assert(TextFileReader::PaddingAfter >= BlockBytes);
// A line between two line feeds of one buffer is shorter than the buffer, so only a line that runs into
// a buffer from before it can break the line bound.
static_assert(TextFileReader::BufferBytes <= TextFileReader::MaxLineBytes + 1);

// Blocks are searched a chunk at a time before its records are taken, so that the record ends found are
// taken without a branch for each block.
constexpr std::uint32_t ChunkBytes = 64 * BlockBytes;
// Every record has six line feeds, so a chunk holds at most ChunkBytes / 6 + 1 record ends; one slot
// more leaves room for the write of a block that ends none.
constexpr std::size_t ChunkRecordEnds = ChunkBytes / LinesPerRecord + 2;

// The line feeds of one 64-byte block as a bit mask, the first byte lowest, and how many there are.
struct LineFeeds {
    std::uint64_t Mask;
    unsigned Count;
};

LineFeeds LineFeedsOf(const char* block) {
#if defined(__SSE2__)
    // The compare's -1 bytes are summed for the count: the instruction that counts set bits is not among
    // those every x86-64 processor has.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    std::uint64_t mask = 0;
    __m128i negativeCounts = _mm_setzero_si128();
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
        const __m128i found = _mm_cmpeq_epi8(bytes, lineFeed);
        mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(found))) << (16 * i);
        negativeCounts = _mm_add_epi8(negativeCounts, found);
    }
    const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(_mm_setzero_si128(), negativeCounts), _mm_setzero_si128());
    return {mask, static_cast<unsigned>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4))};
#else
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < BlockBytes; ++i)
        mask |= static_cast<std::uint64_t>(block[i] == '\n') << i;
    return {mask, static_cast<unsigned>(std::popcount(mask))};
#endif
}

// `mask` without its `count` lowest set bits (count < 6); the count follows no pattern.
std::uint64_t DropLowest(std::uint64_t mask, unsigned count) {
    for (unsigned i = 0; i < LinesPerRecord - 1; ++i)
        mask &= mask - static_cast<std::uint64_t>(i < count);
    return mask;
}

// The ends of the records among the bytes [from, to) of a buffer, as offsets, in order; returns how
// many. `toRecordEnd` is the number of line feeds to the current record's end (1 ... 6), carried on.
// Whole blocks: the padding after the bytes is zeros, which hold no line feed.
std::size_t FindRecordEnds(const char* buffer, std::uint32_t from, std::uint32_t to, unsigned& toRecordEnd,
                           std::uint32_t* ends) {
    unsigned toEnd = toRecordEnd; // a local: the writes to `ends` might change what a reference sees
    std::size_t found = 0;
    for (std::uint32_t at = from; at < to; at += BlockBytes) {
        const auto [lineFeeds, count] = LineFeedsOf(buffer + at);
        // Nearly every block ends one record or none, in no pattern: the first is written whatever, and
        // counted only when it is there.
        std::uint64_t rest = DropLowest(lineFeeds, toEnd - 1);
        ends[found] = at + static_cast<std::uint32_t>(std::countr_zero(rest));
        const bool endsOne = count >= toEnd;
        found += endsOne;
        unsigned after = count - toEnd; // line feeds after the first end, if it ends one
        toEnd += LinesPerRecord * endsOne - count;
        if (endsOne && after >= LinesPerRecord) [[unlikely]] {
            // Records shorter than a block.
            for (; after >= LinesPerRecord; after -= LinesPerRecord) {
                rest = DropLowest(rest & (rest - 1), LinesPerRecord - 1);
                ends[found++] = at + static_cast<std::uint32_t>(std::countr_zero(rest));
            }
            toEnd = LinesPerRecord - after;
        }
    }
    toRecordEnd = toEnd;
    return found;
}

// The level line's text as its pieces come in, CRs dropped; three bytes already make it no level.
class LevelLineText {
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
    explicit Indexer(TextFileReader& file) : File(file), LineStart(file.Offset()) {}

    // Scans one buffer that starts at file offset `start`; false when the base ended inside it.
    bool Scan(std::string_view bytes, std::uint64_t start) {
        Begin = bytes.data();
        End = Begin + bytes.size();
        BeginOffset = start;
        if (!RecordOpen) {
            if (*Begin == TextFileReader::EndOfFileMark)
                return false;
            RecordOpen = true;
            RecordStart = start;
        }
        CheckLineFromBefore();
        const auto size = static_cast<std::uint32_t>(End - Begin);
        for (std::uint32_t chunk = 0; chunk < size; chunk += ChunkBytes) {
            std::array<std::uint32_t, ChunkRecordEnds> ends;
            const std::size_t found = FindRecordEnds(Begin, chunk, std::min(size, chunk + ChunkBytes),
                                                     LineFeedsToRecordEnd, ends.data());
            if (!TakeRecords(ends.data(), found))
                return false;
        }
        if (const auto* lastLineFeed = static_cast<const char*>(::memrchr(Begin, '\n', size))) {
            LineStart = OffsetOf(lastLineFeed + 1);
            Level.Clear();
        }
        // Inside the level line: keep what this buffer holds of it.
        if (LineFeedsToRecordEnd == 1)
            Level.Add(Begin + (LineStart > BeginOffset ? LineStart - BeginOffset : 0), End);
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
        const auto start = static_cast<std::uint32_t>(RecordStart);
        const auto level = static_cast<std::uint8_t>(LineFeedsToRecordEnd == 1 ? Level.Level() : 0);
        Add(&start, &level, 1);
    }

    RecordIndex Take() { return std::move(Index); }

private:
    std::uint64_t OffsetOf(const char* at) const {
        return BeginOffset + static_cast<std::uint64_t>(at - Begin);
    }
    // The number of the line that the next byte belongs to.
    std::uint64_t LineNumber() const {
        return static_cast<std::uint64_t>(Index.Count()) * LinesPerRecord +
               (LinesPerRecord - LineFeedsToRecordEnd) + 1;
    }

    // The line that runs into this buffer from before it, through its first line feed or past its end,
    // against the line bound: a CR before the line feed belongs to the line end, and where the line runs
    // on, its last byte may yet be such a CR.
    void CheckLineFromBefore() const {
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(Begin, '\n', static_cast<std::size_t>(End - Begin)));
        const char* end = lineFeed ? lineFeed : End;
        const char before = end > Begin ? end[-1] : PreviousByte;
        const std::uint64_t lineEndBytes = lineFeed == nullptr || before == '\r' ? 1 : 0;
        if (OffsetOf(end) - LineStart - lineEndBytes > TextFileReader::MaxLineBytes)
            File.ThrowLineTooLong(LineNumber());
    }

    // The level of the level line that ends at `lineFeed`; one that began in an earlier buffer has its
    // first bytes in Level.
    int LevelOfLineBefore(const char* lineFeed) {
        if (lineFeed - Begin >= 4) {
            // Nearly every one: one or two bytes after a line feed, perhaps with a CR before this one.
            const char* end = lineFeed - (lineFeed[-1] == '\r' ? 1 : 0);
            const std::size_t size = end[-2] == '\n' ? 1 : end[-3] == '\n' ? 2 : 0;
            if (size != 0 && end[-1] != '\r' && end[-static_cast<std::ptrdiff_t>(size)] != '\r')
                return LevelOfText(std::string_view(end - size, size));
        }
        // Any other, read back to the line feed before it; three bytes other than CRs make it no level.
        const char* begin = lineFeed;
        std::size_t bytes = 0;
        while (begin > Begin && begin[-1] != '\n' && bytes < 3)
            bytes += *--begin != '\r' ? 1 : 0;
        if (bytes == 3)
            return 0;
        if (begin > Begin)
            Level.Clear();
        Level.Add(begin, lineFeed);
        return Level.Level();
    }

    // Adds the records that end in a chunk; false when a byte 26 after one ends the base.
    bool TakeRecords(const std::uint32_t* ends, std::size_t count) {
        std::array<std::uint32_t, ChunkRecordEnds> starts;
        std::array<std::uint8_t, ChunkRecordEnds> levels;
        std::uint64_t recordStart = RecordStart;
        for (std::size_t i = 0; i < count; ++i) {
            const char* lineFeed = Begin + ends[i];
            levels[i] = static_cast<std::uint8_t>(LevelOfLineBefore(lineFeed));
            starts[i] = static_cast<std::uint32_t>(recordStart);
            const char* next = lineFeed + 1;
            if (next == End || *next == TextFileReader::EndOfFileMark) [[unlikely]] {
                // The base ends here, or the next record begins with the next buffer.
                Add(starts.data(), levels.data(), i + 1);
                RecordOpen = false;
                return next == End;
            }
            recordStart = OffsetOf(next);
        }
        Add(starts.data(), levels.data(), count);
        RecordStart = recordStart;
        return true;
    }

    void Add(const std::uint32_t* starts, const std::uint8_t* levels, std::size_t count) {
        Index.Add(starts, levels, count);
        if (Index.Count() > MaxRecords)
            throw QuizError(File.FileName() + " has more than " + std::to_string(MaxRecords) + " questions");
    }

    TextFileReader& File;
    RecordIndex Index;
    LevelLineText Level;
    const char* Begin = nullptr;
    const char* End = nullptr;
    std::uint64_t BeginOffset = 0;
    std::uint64_t LineStart; // where the current line starts, kept from each buffer's end
    std::uint64_t RecordStart = 0;
    unsigned LineFeedsToRecordEnd = LinesPerRecord;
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
