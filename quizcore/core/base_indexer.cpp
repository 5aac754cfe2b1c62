#include "core/base_indexer.h"

#include "core/question_base.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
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
// A line between two line feeds of one buffer is shorter than the buffer, so only a line that runs into
// a buffer from before it can break the line bound.
static_assert(TextFileReader::BufferBytes <= TextFileReader::MaxLineBytes + 1);

constexpr std::size_t BlockBytes = 64;
// Blocks are searched a chunk at a time before its records are taken, so that the record ends found
// are still in the first-level cache when they are read back.
constexpr std::size_t ChunkBytes = 64 * BlockBytes;
// Every record has six line feeds, so a chunk holds at most ChunkBytes / 6 + 1 record ends; one slot
// more leaves room for the branch-free write of a block that ends none.
constexpr std::size_t ChunkRecordEnds = ChunkBytes / LinesPerRecord + 2;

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

// The set bits of a line feed mask whose ranks among them are `first`, first + 6, first + 12 ... (first
// < 6): the line feeds that end a record, when `first` of them come before the next record's end.
struct PortableSelect {
    static std::uint64_t EverySixth(std::uint64_t lineFeeds, unsigned first) {
        std::uint64_t rest = DropLowest(lineFeeds, first);
        std::uint64_t chosen = 0;
        while (rest != 0) {
            const std::uint64_t lowest = rest & (0 - rest);
            chosen |= lowest;
            rest = DropLowest(rest ^ lowest, LinesPerRecord - 1);
        }
        return chosen;
    }

private:
    // `mask` without its `count` lowest set bits (count < 6), without branches: the count follows no
    // pattern from one block to the next.
    static std::uint64_t DropLowest(std::uint64_t mask, unsigned count) {
        std::array<std::uint64_t, LinesPerRecord> dropped{mask};
        for (std::size_t i = 1; i < LinesPerRecord; ++i)
            dropped[i] = dropped[i - 1] & (dropped[i - 1] - 1);
        return dropped[count];
    }
};

// For each rank `first` below six, the bits first, first + 6, first + 12 ... of a 64-bit word.
constexpr std::array<std::uint64_t, LinesPerRecord> EverySixthBitFrom = [] {
    std::array<std::uint64_t, LinesPerRecord> patterns{};
    for (std::size_t first = 0; first < LinesPerRecord; ++first)
        for (std::size_t bit = first; bit < 64; bit += LinesPerRecord)
            patterns[first] |= std::uint64_t{1} << bit;
    return patterns;
}();

#if defined(__x86_64__)
// The same in one instruction that places every sixth bit of a pattern onto the mask's set bits.
struct DepositSelect {
    [[gnu::target("bmi2")]] static std::uint64_t EverySixth(std::uint64_t lineFeeds, unsigned first) {
        return _pdep_u64(EverySixthBitFrom[first], lineFeeds);
    }
};
#endif

// Where a record's last line ends and where its level line begins, as offsets into the buffer. A level
// line that begins at the buffer's start may have begun in an earlier buffer.
struct RecordEnd {
    std::uint32_t LineEnd;
    std::uint32_t LevelStart;
};

// What the search of a chunk's blocks carries from one block, chunk and buffer to the next.
struct SearchState {
    std::uint64_t LineFeedsSeen; // since the pass began at a record start
    std::int64_t LastLineFeed;   // its offset in the buffer, or -1 for none in this buffer yet
};

// The record ends among the bytes [from, to) of a buffer, in order; returns how many. Blocks are read
// whole: the padding after the buffer is zeros, which holds no line feed.
template <typename Masks, typename Select>
std::size_t FindRecordEnds(const char* buffer, std::size_t from, std::size_t to, SearchState& state,
                           RecordEnd* ends) {
    std::uint64_t seen = state.LineFeedsSeen;
    std::int64_t last = state.LastLineFeed;
    std::size_t count = 0;
    for (std::size_t at = from; at < to; at += BlockBytes) {
        const std::uint64_t lineFeeds = Masks::LineFeeds(buffer + at);
        const auto first = static_cast<unsigned>(LinesPerRecord - 1 - seen % LinesPerRecord);
        std::uint64_t recordEnds = Select::EverySixth(lineFeeds, first);
        seen += static_cast<std::uint64_t>(std::popcount(lineFeeds));
        // Nearly every block ends one record or none, in no pattern: the first is written without a
        // branch, and counted only when it is there.
        const auto block = static_cast<std::int64_t>(at);
        const std::uint64_t lowest = recordEnds & (0 - recordEnds);
        const std::uint64_t before = lineFeeds & (lowest - 1);
        ends[count].LineEnd = static_cast<std::uint32_t>(block + std::countr_zero(recordEnds));
        ends[count].LevelStart = static_cast<std::uint32_t>(
            before != 0 ? block + static_cast<std::int64_t>(BlockBytes) - std::countl_zero(before)
                        : last + 1);
        count += recordEnds != 0;
        last = lineFeeds != 0
                   ? block + static_cast<std::int64_t>(BlockBytes - 1) - std::countl_zero(lineFeeds)
                   : last;
        for (recordEnds &= recordEnds - 1; recordEnds != 0; recordEnds &= recordEnds - 1)
            [[unlikely]] {
                // Records shorter than a block: the line feed before each later one is in this block.
                const std::uint64_t lineEnd = recordEnds & (0 - recordEnds);
                ends[count].LineEnd = static_cast<std::uint32_t>(block + std::countr_zero(lineEnd));
                ends[count].LevelStart =
                    static_cast<std::uint32_t>(block + static_cast<std::int64_t>(BlockBytes) -
                                               std::countl_zero(lineFeeds & (lineEnd - 1)));
                ++count;
            }
    }
    state.LineFeedsSeen = seen;
    state.LastLineFeed = last;
    return count;
}

using RecordEndSearch = std::size_t (*)(const char*, std::size_t, std::size_t, SearchState&, RecordEnd*);

std::size_t FindWithBaseline(const char* buffer, std::size_t from, std::size_t to, SearchState& state,
                             RecordEnd* ends) {
    return FindRecordEnds<BaseMasks, PortableSelect>(buffer, from, to, state, ends);
}

#if defined(__x86_64__)
// Flattened, so that each loop is compiled whole for the wider instructions.
[[gnu::target("avx2"), gnu::flatten]] std::size_t
FindWithAvx2(const char* buffer, std::size_t from, std::size_t to, SearchState& state, RecordEnd* ends) {
    return FindRecordEnds<Avx2Masks, PortableSelect>(buffer, from, to, state, ends);
}

[[gnu::target("avx2,bmi2"), gnu::flatten]] std::size_t
FindWithAvx2AndDeposit(const char* buffer, std::size_t from, std::size_t to, SearchState& state,
                       RecordEnd* ends) {
    return FindRecordEnds<Avx2Masks, DepositSelect>(buffer, from, to, state, ends);
}

#endif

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

class Indexer {
public:
    // A pass that begins at a record start at file offset `start`.
    Indexer(TextFileReader& file, RecordEndSearch search, std::uint64_t start)
        : File(file), Search(search), LineStart(start) {}

    // Scans one buffer that starts at file offset `start`; false when the base ended inside it.
    bool Scan(std::string_view bytes, std::uint64_t start) {
        Begin = bytes.data();
        End = Begin + bytes.size();
        BeginOffset = start;
        if (AtRecordStart && !OpenRecord(Begin))
            return false;
        CheckLineFromBefore();
        State.LastLineFeed = -1;
        for (std::size_t from = 0; from < bytes.size(); from += ChunkBytes) {
            std::array<RecordEnd, ChunkRecordEnds> ends;
            const std::size_t count =
                Search(Begin, from, std::min(from + ChunkBytes, bytes.size()), State, ends.data());
            if (!TakeRecords(ends.data(), count))
                return false;
        }
        const char* lineStart = Begin + (State.LastLineFeed + 1);
        if (State.LineFeedsSeen % LinesPerRecord == LinesPerRecord - 1) {
            // Inside the level line: keep what this buffer holds of it.
            if (lineStart > Begin)
                Level.Clear();
            Level.Add(lineStart, End);
        }
        if (lineStart > Begin)
            LineStart = OffsetOf(lineStart);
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
        const bool inLevelLine = State.LineFeedsSeen % LinesPerRecord == LinesPerRecord - 1;
        Index.Add(RecordStart, inLevelLine ? Level.Level() : 0);
    }

    RecordIndex Take() { return std::move(Index); }
    // True when the bytes so far ended with a whole record, so the next byte would begin one.
    bool WaitsForRecordStart() const { return AtRecordStart; }

private:
    std::uint64_t OffsetOf(const char* at) const {
        return BeginOffset + static_cast<std::uint64_t>(at - Begin);
    }
    // The number of the line that the next byte belongs to.
    std::uint64_t LineNumber() const { return State.LineFeedsSeen + 1; }

    // The line that runs into this buffer from before it, through its first line feed or past its end,
    // against the line bound; a CR before the line feed belongs to the line end.
    void CheckLineFromBefore() const {
        const std::size_t size = static_cast<std::size_t>(End - Begin);
        const auto* lineFeed = static_cast<const char*>(std::memchr(Begin, '\n', size));
        if (lineFeed == nullptr) {
            if (OffsetOf(End) - LineStart > TextFileReader::MaxLineBytes + 1)
                File.ThrowLineTooLong(LineNumber());
            return;
        }
        const std::uint64_t length = OffsetOf(lineFeed) - LineStart;
        if (length > TextFileReader::MaxLineBytes) {
            const char before = lineFeed > Begin ? lineFeed[-1] : PreviousByte;
            if (length - (before == '\r' ? 1 : 0) > TextFileReader::MaxLineBytes)
                File.ThrowLineTooLong(LineNumber());
        }
    }

    // Adds the records that end in a chunk; false when a byte 26 after one ends the base.
    bool TakeRecords(const RecordEnd* ends, std::size_t count) {
        std::array<std::uint32_t, ChunkRecordEnds> starts;
        std::array<std::uint8_t, ChunkRecordEnds> levels;
        bool more = true;
        std::size_t taken = 0;
        while (taken < count) {
            const char* lineEnd = Begin + ends[taken].LineEnd;
            const char* levelStart = Begin + ends[taken].LevelStart;
            int level = 0;
            if (levelStart == Begin || !ShortLevel(levelStart, lineEnd, level)) [[unlikely]]
                level = LongLevel(levelStart == Begin ? nullptr : levelStart, lineEnd);
            starts[taken] = static_cast<std::uint32_t>(RecordStart);
            levels[taken] = static_cast<std::uint8_t>(level);
            ++taken;
            const char* next = lineEnd + 1;
            if (next == End || *next == TextFileReader::EndOfFileMark) [[unlikely]] {
                RecordOpen = false;
                more = OpenRecord(next);
                break;
            }
            RecordStart = OffsetOf(next);
        }
        Index.Add(starts.data(), levels.data(), taken);
        return more;
    }

    // The level of a level line of one or two digits, perhaps with a CR before its line feed: nearly
    // every one. False for any other line, whose level LevelOfShortText cannot tell.
    static bool ShortLevel(const char* begin, const char* end, int& level) {
        auto size = static_cast<std::size_t>(end - begin);
        size -= static_cast<std::size_t>((size - 1 < 3) & (end[-1] == '\r'));
        level = LevelOfShortText(begin, size);
        return (size - 1 < 2) & (begin[0] != '\r') & ((size == 1) | (begin[1] != '\r'));
    }

    // Any other level line; one that begins at the buffer's start is the one whose earlier bytes, if
    // any, are in Level.
    [[gnu::noinline]] int LongLevel(const char* begin, const char* end) {
        if (begin == nullptr) {
            Level.Add(Begin, end);
            return Level.Level();
        }
        LevelLine line;
        line.Add(begin, end);
        return line.Level();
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

    TextFileReader& File;
    const RecordEndSearch Search;
    // Where the current line starts, kept from each buffer's end.
    std::uint64_t LineStart;
    SearchState State{0, -1};
    RecordIndex Index;
    LevelLine Level;
    const char* Begin = nullptr;
    const char* End = nullptr;
    std::uint64_t BeginOffset = 0;
    std::uint64_t RecordStart = 0;
    bool AtRecordStart = true;
    bool RecordOpen = false;
    char PreviousByte = 0;
};

RecordEndSearch SearchOfKind(RecordEndSearchKind kind) {
    switch (kind) {
#if defined(__x86_64__)
    case RecordEndSearchKind::Avx2:
        return FindWithAvx2;
    case RecordEndSearchKind::Avx2WithDeposit:
        return FindWithAvx2AndDeposit;
#endif
    default:
        return FindWithBaseline;
    }
}

RecordEndSearchKind WidestSearchKind() {
#if defined(__x86_64__)
    __builtin_cpu_init(); // this runs among the static constructors
    // The first processors of family 17h place bits in microcode, slower than the plain selection.
    if (ProcessorRuns(RecordEndSearchKind::Avx2WithDeposit) && !__builtin_cpu_is("amdfam17h"))
        return RecordEndSearchKind::Avx2WithDeposit;
#endif
    if (ProcessorRuns(RecordEndSearchKind::Avx2))
        return RecordEndSearchKind::Avx2;
    return RecordEndSearchKind::Baseline;
}

const RecordEndSearch SearchForThisProcessor = SearchOfKind(WidestSearchKind());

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

RecordIndex IndexWith(TextFileReader& file, RecordEndSearch search) {
    Indexer indexer(file, search, file.Offset());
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
    TailPass(const TextFileReader& file, RecordEndSearch search, std::uint64_t from)
        : File(file.OpenAgainAt(from)), Search(search), GuessedStart(StartGuessed.get_future()),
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
            Indexer indexer(*File, Search, *start);
            if (!ScanToEnd(*File, indexer, &Abandoned))
                indexer.Finish(File->Offset());
            Index = indexer.Take();
        } catch (...) {
            Error = std::current_exception();
        }
    }

    const std::unique_ptr<TextFileReader> File;
    const RecordEndSearch Search;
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
RecordIndex IndexInTwo(TextFileReader& file, RecordEndSearch search, std::uint64_t split) {
    std::optional<TailPass> tail;
    try {
        tail.emplace(file, search, split);
    } catch (const std::system_error&) {
        return IndexWith(file, search); // no thread to spare
    } catch (const QuizError&) {
        return IndexWith(file, search); // no descriptor to spare
    }
    Indexer head(file, search, file.Offset());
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
            return IndexInTwo(file, SearchForThisProcessor, size / 2);
    }
    return IndexWith(file, SearchForThisProcessor);
}

bool ProcessorRuns(RecordEndSearchKind kind) {
#if defined(__x86_64__)
    switch (kind) {
    case RecordEndSearchKind::Avx2:
        return __builtin_cpu_supports("avx2");
    case RecordEndSearchKind::Avx2WithDeposit:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
    default:
        return true;
    }
#else
    return kind == RecordEndSearchKind::Baseline;
#endif
}

RecordIndex IndexBaseWithSearch(TextFileReader& file, RecordEndSearchKind kind) {
    return IndexWith(file, SearchOfKind(kind));
}

RecordIndex IndexBaseInTwo(TextFileReader& file, std::uint64_t split) {
    return IndexInTwo(file, SearchForThisProcessor, split);
}

} // namespace core
