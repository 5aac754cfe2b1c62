#include "core/base_indexer.h"

#include "core/question_base.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <exception>
#include <future>
#include <optional>
#include <sched.h>
#include <string_view>
#include <system_error>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace core {

namespace {

static_assert(TextFileReader::MaxFileBytes <= RecordIndex::OffsetLimit);

constexpr std::size_t BlockBytes = 64;

// The line feeds of one 64-byte block as a bit mask, in the widest instructions every x86-64 has.
struct BaseMasks {
    static std::uint64_t LineFeeds(const char* block) {
#if defined(__SSE2__)
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const auto quarter = [&](int i) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
            return static_cast<std::uint64_t>(
                static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed))));
        };
        return quarter(0) | quarter(1) << 16 | quarter(2) << 32 | quarter(3) << 48;
#else
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < BlockBytes; ++i)
            mask |= static_cast<std::uint64_t>(block[i] == '\n') << i;
        return mask;
#endif
    }
};

#if defined(__x86_64__)
// The same in two 32-byte compares, for processors that have them.
struct Avx2Masks {
    [[gnu::target("avx2")]] static std::uint64_t LineFeeds(const char* block) {
        const __m256i lineFeed = _mm256_set1_epi8('\n');
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32));
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, lineFeed))) |
               static_cast<std::uint64_t>(
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, lineFeed))))
                   << 32;
    }
};
#endif

// The set bit of `mask` that has `below` set bits under it, for below <= 5 and a mask with more set bits
// than that. Without branches: how many line feeds a block holds before a record's last follows no
// pattern.
std::uint64_t SetBitAbove(std::uint64_t mask, unsigned below) {
    const std::uint64_t cleared1 = mask & (mask - 1);
    const std::uint64_t cleared2 = cleared1 & (cleared1 - 1);
    const std::uint64_t cleared3 = cleared2 & (cleared2 - 1);
    const std::uint64_t cleared4 = cleared3 & (cleared3 - 1);
    const std::uint64_t cleared5 = cleared4 & (cleared4 - 1);
    const std::array<std::uint64_t, LinesPerRecord> cleared{mask,     cleared1, cleared2,
                                                            cleared3, cleared4, cleared5};
    const std::uint64_t chosen = cleared[below];
    return chosen & (~chosen + 1);
}

// LevelOfText of one or two bytes; without branches, since one-digit and two-digit levels alternate
// unpredictably. `text[1]` is readable even when size is 1.
int LevelOfShortText(const char* text, std::size_t size) {
    const unsigned first = static_cast<unsigned char>(text[0]) - unsigned{'1'};
    const unsigned second = static_cast<unsigned char>(text[1]) - unsigned{'0'};
    const unsigned oneDigit = (first + 1) & -static_cast<unsigned>(first < 9);
    const unsigned twoDigits =
        (10 + second) &
        -static_cast<unsigned>(first == 0 && second <= static_cast<unsigned>(LevelCount) - 10);
    return static_cast<int>((oneDigit & -static_cast<unsigned>(size == 1)) |
                            (twoDigits & -static_cast<unsigned>(size == 2)));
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

// The state a block changes, kept apart from the indexer so that it stays in registers.
struct Cursor {
    unsigned Remaining;        // line feeds to come up to and including the open record's last
    std::uint64_t RecordStart; // file offset of the open record
    // The last line feed before the block in this buffer, or Begin - 1 (in the padding) for none.
    const char* LastLineFeed;
    bool InLongLine; // the block follows one without line feeds
};

class Indexer;
// Scans the whole buffer, block by block, with Indexer::ScanBlocksWith; false when the base ended.
using BlocksScan = bool (*)(Indexer&, Cursor&);

class Indexer {
public:
    // A pass that begins at a record start at file offset `start`.
    Indexer(TextFileReader& file, BlocksScan scanBlocks, std::uint64_t start)
        : File(file), ScanBlocks(scanBlocks), LineStart(start) {}

    // Scans one buffer that starts at file offset `start`; false when the base ended inside it.
    bool Scan(std::string_view bytes, std::uint64_t start) {
        Begin = bytes.data();
        End = Begin + bytes.size();
        BeginOffset = start;
        if (AtRecordStart && !OpenRecord(Begin))
            return false;
        Cursor cursor{Remaining, RecordStart, Begin - 1, InLongLine};
        const bool more = ScanBlocks(*this, cursor);
        Remaining = cursor.Remaining;
        RecordStart = cursor.RecordStart;
        InLongLine = cursor.InLongLine;
        if (!more)
            return false;
        if (Remaining == 1) {
            // Inside the level line: keep what this buffer holds of it.
            if (cursor.LastLineFeed >= Begin) {
                Level.Clear();
                Level.Add(cursor.LastLineFeed + 1, End);
            } else {
                Level.Add(Begin, End);
            }
        }
        if (!InLongLine)
            LineStart = OffsetOf(cursor.LastLineFeed + 1);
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
        Index.Add(RecordStart, Remaining == 1 ? Level.Level() : 0);
    }

    RecordIndex Take() { return std::move(Index); }
    // True when the bytes so far ended with a whole record, so the next byte would begin one.
    bool WaitsForRecordStart() const { return AtRecordStart; }

    template <typename Masks> bool ScanBlocksWith(Cursor& outside) {
        Cursor cursor = outside;
        const char* block = Begin;
        bool more = true;
        for (; more && End - block >= static_cast<std::ptrdiff_t>(BlockBytes); block += BlockBytes)
            more = ScanBlock(cursor, block, BlockBytes, Masks::LineFeeds(block));
        if (more && block < End) {
            // The padding after the buffer makes the last block readable whole.
            const auto size = static_cast<std::size_t>(End - block);
            more = ScanBlock(cursor, block, size, Masks::LineFeeds(block) & ((std::uint64_t{1} << size) - 1));
        }
        outside = cursor;
        return more;
    }

private:
    std::uint64_t OffsetOf(const char* at) const {
        return BeginOffset + static_cast<std::uint64_t>(at - Begin);
    }
    std::uint64_t LineNumber() const {
        return static_cast<std::uint64_t>(Index.Count()) * LinesPerRecord + (LinesPerRecord - Remaining) + 1;
    }

    // Most blocks hold no record's last line feed: they only take their count off what remains.
    bool ScanBlock(Cursor& cursor, const char* block, std::size_t size, std::uint64_t lineFeeds) {
        if ((lineFeeds == 0) | cursor.InLongLine) [[unlikely]] {
            LongLine(cursor, block, size, lineFeeds);
            if (lineFeeds == 0)
                return true;
        }
        auto count = static_cast<unsigned>(std::popcount(lineFeeds));
        if (count >= cursor.Remaining && !RecordEnds(cursor, block, lineFeeds, count))
            return false;
        cursor.Remaining -= count;
        cursor.LastLineFeed = block + (BlockBytes - 1) - std::countl_zero(lineFeeds);
        return true;
    }

    // The block holds the last line feed of a record, perhaps of more; the line feed before it begins
    // the record's level line, and may lie in an earlier block or, when it is not in this buffer at
    // all, in an earlier buffer. Leaves in `count` the line feeds after the last record end.
    bool RecordEnds(Cursor& cursor, const char* block, std::uint64_t lineFeeds, unsigned& count) {
        std::uint64_t rest = lineFeeds;
        do {
            const std::uint64_t bit = SetBitAbove(rest, cursor.Remaining - 1);
            const char* lineEnd = block + std::countr_zero(bit);
            const std::uint64_t before = rest & (bit - 1);
            const char* levelStart =
                before != 0 ? block + BlockBytes - std::countl_zero(before) : cursor.LastLineFeed + 1;
            const bool split = before == 0 && cursor.LastLineFeed < Begin;
            int level = 0;
            if (split || !ShortLevel(levelStart, lineEnd, level)) [[unlikely]]
                level = LongLevel(split ? nullptr : levelStart, lineEnd);
            Index.Add(cursor.RecordStart, level);
            const char* next = lineEnd + 1;
            if (next == End || *next == TextFileReader::EndOfFileMark) [[unlikely]] {
                count = 0;
                return RecordEndsBase(cursor, next);
            }
            cursor.RecordStart = OffsetOf(next);
            count -= cursor.Remaining;
            rest &= ~(bit | (bit - 1));
            cursor.Remaining = LinesPerRecord;
        } while (count >= cursor.Remaining);
        return true;
    }

    // The level of a level line of one or two digits, perhaps with a CR before its line feed: nearly
    // every one. False for any other line, whose level LevelOfShortText cannot tell.
    static bool ShortLevel(const char* begin, const char* end, int& level) {
        auto size = static_cast<std::size_t>(end - begin);
        size -= static_cast<std::size_t>((size - 1 < 3) & (end[-1] == '\r'));
        level = LevelOfShortText(begin, size);
        return (size - 1 < 2) & (begin[0] != '\r') & ((size == 1) | (begin[1] != '\r'));
    }

    // Any other level line; without a start in this buffer, the one whose bytes so far are in Level.
    [[gnu::noinline]] int LongLevel(const char* begin, const char* end) {
        if (begin == nullptr) {
            Level.Add(Begin, end);
            return Level.Level();
        }
        LevelLine line;
        line.Add(begin, end);
        return line.Level();
    }

    // The record ended at the buffer's end, where the next one waits for the next buffer, or before a
    // byte 26 that ends the base; true for the first.
    [[gnu::noinline]] bool RecordEndsBase(Cursor& cursor, const char* next) {
        RecordOpen = false;
        cursor.Remaining = LinesPerRecord;
        return OpenRecord(next);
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

    // Only a line that runs through a block without line feeds can break the bound: every other line
    // is shorter than two blocks. Its start is the last line end before the first such block; the first
    // line feed after the run ends it, and a CR before that belongs to the line end.
    [[gnu::noinline, gnu::cold]] void LongLine(Cursor& cursor, const char* block, std::size_t size,
                                               std::uint64_t lineFeeds) {
        Remaining = cursor.Remaining;
        if (lineFeeds == 0) {
            if (!cursor.InLongLine && cursor.LastLineFeed >= Begin)
                LineStart = OffsetOf(cursor.LastLineFeed + 1);
            cursor.InLongLine = true;
            if (OffsetOf(block) + size - LineStart > TextFileReader::MaxLineBytes + 1)
                File.ThrowLineTooLong(LineNumber());
            return;
        }
        cursor.InLongLine = false;
        const char* lineFeed = block + std::countr_zero(lineFeeds);
        const std::uint64_t length = OffsetOf(lineFeed) - LineStart;
        if (length > TextFileReader::MaxLineBytes) {
            const char before = lineFeed > Begin ? lineFeed[-1] : PreviousByte;
            if (length - (before == '\r' ? 1 : 0) > TextFileReader::MaxLineBytes)
                File.ThrowLineTooLong(LineNumber());
        }
    }

    TextFileReader& File;
    const BlocksScan ScanBlocks;
    // Where the current line starts, kept from each buffer's end and through a run of blocks without
    // line feeds.
    std::uint64_t LineStart;
    RecordIndex Index;
    LevelLine Level;
    const char* Begin = nullptr;
    const char* End = nullptr;
    std::uint64_t BeginOffset = 0;
    std::uint64_t RecordStart = 0;
    unsigned Remaining = LinesPerRecord;
    bool InLongLine = false;
    bool AtRecordStart = true;
    bool RecordOpen = false;
    char PreviousByte = 0;
};

bool ScanWithBaseMasks(Indexer& indexer, Cursor& cursor) {
    return indexer.ScanBlocksWith<BaseMasks>(cursor);
}

#if defined(__x86_64__)
// Flattened, so that the whole loop is compiled for the wider instructions.
[[gnu::target("avx2"), gnu::flatten]] bool ScanWithAvx2Masks(Indexer& indexer, Cursor& cursor) {
    return indexer.ScanBlocksWith<Avx2Masks>(cursor);
}
#endif

BlocksScan ChooseScanForThisProcessor() {
#if defined(__x86_64__)
    __builtin_cpu_init(); // this runs among the static constructors
    if (__builtin_cpu_supports("avx2"))
        return ScanWithAvx2Masks;
#endif
    return ScanWithBaseMasks;
}

const BlocksScan ScanForThisProcessor = ChooseScanForThisProcessor();

// Scans from the reader's place until its bytes end (false) or the base ends at a byte 26 (true); a pass
// that is abandoned stops as if the base had ended.
bool ScanToEnd(TextFileReader& file, Indexer& indexer, const std::atomic<bool>* abandoned = nullptr) {
    for (;;) {
        if (abandoned && abandoned->load(std::memory_order_relaxed))
            return true;
        const std::string_view bytes = file.TakeBuffered();
        if (bytes.empty())
            return false;
        if (!indexer.Scan(bytes, file.Offset() - bytes.size()))
            return true;
    }
}

RecordIndex IndexWith(TextFileReader& file, BlocksScan scanBlocks) {
    Indexer indexer(file, scanBlocks, file.Offset());
    if (!ScanToEnd(file, indexer))
        indexer.Finish(file.Offset());
    return indexer.Take();
}

// Where a record starts at or after the reader's place, told from the lines that follow: the one phase
// in which every sixth of 96 lines is a level. None near the end of the file, or where the lines
// leave it open; a wrong guess costs only time, since the first part's pass checks it.
std::optional<std::uint64_t> GuessRecordStart(TextFileReader& file) {
    constexpr std::size_t Records = 16;
    constexpr std::size_t Lines = Records * LinesPerRecord;
    file.SkipLines(1); // the rest of the line the place falls in
    std::array<std::uint64_t, Lines + 1> starts{};
    std::array<bool, Lines> levels{};
    for (std::size_t line = 0; line <= Lines; ++line) {
        if (file.PeekByte() < 0)
            return std::nullopt;
        starts[line] = file.Offset();
        if (line < Lines)
            levels[line] = LevelOfText(file.ReadLine()) != 0;
    }
    std::optional<std::uint64_t> start;
    for (std::size_t phase = 0; phase < LinesPerRecord; ++phase) {
        bool everyOne = true;
        for (std::size_t line = phase; line < Lines; line += LinesPerRecord)
            everyOne = everyOne && levels[line];
        if (everyOne && start)
            return std::nullopt;
        if (everyOne)
            start = starts[phase + 1];
    }
    return start;
}

// The second part of a base read in two, on a thread of its own: a guess of where a record starts at
// or after `from`, then the pass from there to the end, as a pass over a whole base would make it.
class TailPass {
public:
    TailPass(const TextFileReader& file, BlocksScan scanBlocks, std::uint64_t from)
        : File(file.OpenAgainAt(from)), ScanBlocks(scanBlocks), GuessedStart(StartGuessed.get_future()),
          Worker([this] { Run(); }) {}
    ~TailPass() {
        Abandoned.store(true, std::memory_order_relaxed);
        if (Worker.joinable())
            Worker.join();
    }
    TailPass(const TailPass&) = delete;
    TailPass& operator=(const TailPass&) = delete;

    std::optional<std::uint64_t> AwaitStart() { return GuessedStart.get(); }
    void Abandon() { Abandoned.store(true, std::memory_order_relaxed); }

    // The part's index, or its error, with a line named as counted from the file's start, the part
    // having begun after `linesBefore` lines.
    RecordIndex Take(std::uint64_t linesBefore) {
        Worker.join();
        if (Error) {
            try {
                std::rethrow_exception(Error);
            } catch (const LineTooLongError& error) {
                File->ThrowLineTooLong(error.Line + linesBefore);
            }
        }
        return std::move(Index);
    }

private:
    void Run() {
        std::optional<std::uint64_t> start;
        try {
            start = GuessRecordStart(*File);
        } catch (...) {
            // A line beyond the bound, a read error, no memory: the first part's pass meets it too.
        }
        StartGuessed.set_value(start);
        if (!start)
            return;
        try {
            File->SeekToLineStart(*start, 0);
            Indexer indexer(*File, ScanBlocks, *start);
            if (!ScanToEnd(*File, indexer, &Abandoned))
                indexer.Finish(File->Offset());
            Index = indexer.Take();
        } catch (...) {
            Error = std::current_exception();
        }
    }

    const std::unique_ptr<TextFileReader> File;
    const BlocksScan ScanBlocks;
    std::promise<std::optional<std::uint64_t>> StartGuessed;
    std::future<std::optional<std::uint64_t>> GuessedStart;
    std::atomic<bool> Abandoned{false};
    RecordIndex Index;
    std::exception_ptr Error;
    std::thread Worker; // last: it starts with everything above in place
};

// The pass in two parts: this thread up to where the second part begins, another from there on. The
// second part's index is kept only when this pass arrives exactly there between two records, where
// a pass over the whole base would stand as the second began; else this pass goes on to the end.
RecordIndex IndexInTwo(TextFileReader& file, BlocksScan scanBlocks, std::uint64_t split) {
    std::optional<TailPass> tail;
    try {
        tail.emplace(file, scanBlocks, split);
    } catch (const std::system_error&) {
        return IndexWith(file, scanBlocks); // no thread to spare
    } catch (const QuizError&) {
        return IndexWith(file, scanBlocks); // no descriptor to spare
    }
    Indexer head(file, scanBlocks, file.Offset());
    file.StopAt(split);
    bool ended = ScanToEnd(file, head);
    std::optional<std::uint64_t> start;
    if (!ended && file.Offset() == split)
        start = tail->AwaitStart();
    if (start) {
        file.StopAt(*start);
        ended = ScanToEnd(file, head);
    }
    file.StopAt(TextFileReader::NoStop);
    if (!ended && start && file.Offset() == *start && head.WaitsForRecordStart()) {
        RecordIndex index = head.Take();
        index.Append(tail->Take(static_cast<std::uint64_t>(index.Count()) * LinesPerRecord));
        return index;
    }
    tail->Abandon();
    if (!ended && !ScanToEnd(file, head))
        head.Finish(file.Offset());
    return head.Take();
}

// From about this size on, a pass in two parts saves more than a thread takes to start.
constexpr std::uint64_t TwoPartsFrom = 4 * 1024 * 1024;

bool HasCoreToSpare() {
    cpu_set_t cores;
    return ::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) >= 2;
}

} // namespace

RecordIndex IndexBase(TextFileReader& file) {
    if (file.Offset() == 0) {
        const std::uint64_t size = file.RegularFileSize();
        if (size >= TwoPartsFrom && HasCoreToSpare())
            return IndexInTwo(file, ScanForThisProcessor, size / 2);
    }
    return IndexWith(file, ScanForThisProcessor);
}

RecordIndex IndexBaseWithBaselineSearch(TextFileReader& file) {
    return IndexWith(file, ScanWithBaseMasks);
}

RecordIndex IndexBaseInTwo(TextFileReader& file, std::uint64_t split) {
    return IndexInTwo(file, ScanForThisProcessor, split);
}

} // namespace core
