#include "case_printing.h"
#include "core/base_indexer.h"
#include "core/question_base.h"
#include "core/quiz_error.h"
#include "core/text_file.h"
#include "literal_draw.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using testing_support::InTempDirectory;
using testing_support::LiteralLines;
using testing_support::LiteralLoadQuestions;
using testing_support::WriteFile;

class CountingRandomSource : public core::RandomSource {
public:
    explicit CountingRandomSource(std::uint32_t seed) : Engine(seed) {}
    void Randomize() override {}
    std::int32_t NextInt(std::int32_t count) override {
        ++Draws;
        return Engine.NextInt(count);
    }
    double NextDouble() override {
        ++Draws;
        return Engine.NextDouble();
    }
    long Draws = 0;

private:
    core::MersenneRandomSource Engine;
};

struct Outcome {
    std::string Error;
    std::int32_t RecordCount = -1;
    std::array<core::QuestionRecord, 15> Records;
    long Draws = 0;
};

template <typename Load> Outcome Run(Load load, std::uint32_t seed) {
    Outcome outcome;
    CountingRandomSource random(seed);
    core::QuestionSet questions;
    try {
        load(random, questions, outcome.RecordCount);
    } catch (const core::QuizError& error) {
        outcome.Error = error.Message();
    }
    for (int level = 1; level <= 15; ++level)
        outcome.Records[level - 1] = questions[level];
    outcome.Draws = random.Draws;
    return outcome;
}

void ExpectSameDraws(const std::string& bytes, std::uint32_t firstSeed, int seeds) {
    WriteFile("base.txt", bytes);
    for (std::uint32_t seed = firstSeed; seed < firstSeed + static_cast<std::uint32_t>(seeds); ++seed) {
        const Outcome indexed =
            Run([](auto& random, auto& questions,
                   auto& count) { core::LoadQuestions("base.txt", random, questions, count); },
                seed);
        const Outcome literal =
            Run([&bytes](auto& random, auto& questions,
                         auto& count) { LiteralLoadQuestions(bytes, random, questions, count); },
                seed);
        ASSERT_EQ(indexed.Error, literal.Error) << "seed " << seed;
        ASSERT_EQ(indexed.RecordCount, literal.RecordCount) << "seed " << seed;
        ASSERT_EQ(indexed.Draws, literal.Draws) << "seed " << seed;
        for (int level = 1; level <= 15; ++level)
            ASSERT_EQ(indexed.Records[level - 1], literal.Records[level - 1])
                << "seed " << seed << " level " << level;
    }
}

std::string Record(const std::string& question, const std::string& level,
                   const std::string& lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line :
         {question, std::string("right"), std::string("w1"), std::string("w2"), std::string("w3")})
        text += line + lineEnd;
    return text + level + lineEnd;
}

const std::string MaxLine(core::TextFileReader::MaxLineBytes, 'x');

// Two records of every level, for bases whose point lies elsewhere.
std::string EveryLevel(const std::string& prefix) {
    std::string base;
    for (int copy = 0; copy < 2; ++copy)
        for (int level = 1; level <= 15; ++level)
            base +=
                Record(prefix + std::to_string(copy) + "-" + std::to_string(level), std::to_string(level));
    return base;
}

// A base with a level line "12" CR LF that starts `shift` bytes before the first buffer's end: 0 starts
// the next buffer with it, 1 to 3 split it, 4 starts the next buffer with the following record.
std::string LevelLineAt(std::ptrdiff_t shift) {
    constexpr std::ptrdiff_t BufferSize = 64 * 1024;
    const std::string head = EveryLevel("A");
    const std::string tail = "\r\nright\r\nw1\r\nw2\r\nw3\r\n";
    const std::ptrdiff_t questionSize =
        BufferSize - shift - static_cast<std::ptrdiff_t>(head.size() + tail.size());
    return head + std::string(static_cast<std::size_t>(questionSize), 'q') + tail + "12\r\n" +
           EveryLevel("B");
}

// A line of the bound's length whose CR ends the second buffer and whose LF starts the third.
std::string LineEndAcrossBuffers() {
    constexpr std::size_t BufferSize = 64 * 1024;
    const std::string head = EveryLevel("A");
    const std::string question(BufferSize - 1 - head.size() - 1, 'q');
    return head + question + "\n" + MaxLine + "\r\nw1\r\nw2\r\nw3\r\n3\r\n" + EveryLevel("B");
}

// Records of every length from a few bytes to two blocks: a record's last line feed at every offset of a
// block, level lines across blocks, and several records ending in one block.
std::string RecordsOfEveryLength() {
    std::string base = EveryLevel("a");
    for (int length = 0; length <= 130; ++length)
        base += Record(std::string(static_cast<std::size_t>(length), 'q'), std::to_string(length % 15 + 1),
                       length % 3 == 0 ? "\n" : "\r\n");
    return base + EveryLevel("b");
}

// The record "cut" / right / w1 / w2 / w3 / "12", CR LF throughout, with the first buffer's end `cut`
// bytes into it (0 to 28): the buffer ends after, before or inside each of its lines.
constexpr std::size_t CutRecordBytes = 28;
std::string RecordCutAt(std::size_t cut) {
    constexpr std::size_t BufferSize = 64 * 1024;
    const std::string head = EveryLevel("A");
    const std::size_t fillerQuestion = BufferSize - cut - head.size() - Record("", "1").size();
    return head + Record(std::string(fillerQuestion, 'f'), "1") + Record("cut", "12") + EveryLevel("B");
}

struct BaseCase {
    const char* Name;
    std::string Bytes;
    int Seeds = 40; // fewer where the literal draw rereads much
};

void PrintTo(const BaseCase& c, std::ostream* out) {
    *out << testing_support::CaseText(c.Name, c.Bytes) << ", " << c.Seeds << " seeds";
}

class SameDraws : public InTempDirectory, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(SameDraws, AsRereadingTheBaseForEveryAttempt) {
    ExpectSameDraws(GetParam().Bytes, 1, GetParam().Seeds);
}

std::string Join(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const auto& part : parts)
        joined += part;
    return joined;
}

std::string Skewed(int records) {
    std::string base = Record("only fifteen", "15");
    for (int i = 0; i < records; ++i)
        base += Record("q" + std::to_string(i), std::to_string(i % 14 + 1));
    return base;
}

std::vector<BaseCase> BaseCases() {
    return {

        BaseCase{"MixedLineEnds", Join({EveryLevel("crlf"), Record("lf", "3", "\n"),
                                        Record("crcrlf", "7", "\r\r\n"), EveryLevel("end")})},
        BaseCase{"CarriageReturnsInsideLines", Join({EveryLevel("a"), Record("in\rside", "1\r2"),
                                                     Record("\r\r", "\r9\r"), Record("x", "1\r\r5\r")})},
        BaseCase{"EndOfFileMarkAtARecordStart", Join({EveryLevel("a"), "\x1a", EveryLevel("after")})},
        BaseCase{"EndOfFileMarkElsewhere", Join({EveryLevel("a"), Record("\x1aquestion", "4"),
                                                 "x\r\n\x1a\r\n", Record("shifted", "5"), "last\x1a"})},
        BaseCase{"EndOfFileMarkAfterACarriageReturn", Join({EveryLevel("a"), "\r\x1a", EveryLevel("b")})},
        BaseCase{"PartialRecordWithLineEnd",
                 Join({EveryLevel("a"), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n"})},
        BaseCase{"PartialRecordWithoutLineEnd", Join({EveryLevel("a"), "one\r\ntwo"})},
        BaseCase{"LastLevelLineWithoutLineEnd", Join({EveryLevel("a"), "q\nr\nw\nw\nw\n14"})},
        BaseCase{"EmptyTrailingLine", Join({EveryLevel("a"), "\r\n"})},
        BaseCase{"LevelsThatAreNoLevel", Join({EveryLevel("a"), Record("z", "01"), Record("s", "1 "),
                                               Record("n", "16"), Record("e", "")})},
        BaseCase{"LineLongerThanTheBuffer", Join({Record("a", "1"), Record(MaxLine, "2"), EveryLevel("b")})},
        BaseCase{"LineOfTheBoundBeforeItsLineEnd", Join({EveryLevel("a"), MaxLine + "\r\n", "\r\n", "\r\n"})},
        BaseCase{"LineOfTheBoundEndingAcrossBuffers", LineEndAcrossBuffers(), 8},
        BaseCase{"LineBeyondTheBound", Join({EveryLevel("a"), MaxLine + "\r\r\n", EveryLevel("b")})},
        BaseCase{"LastLineBeyondTheBound", Join({EveryLevel("a"), "q\r\n", MaxLine + "x"})},
        BaseCase{"LineBeyondTheBoundAfterTheEnd", Join({EveryLevel("a"), "\x1a", MaxLine + "xx\n"})},
        BaseCase{"LevelLineStartsTheBuffer", LevelLineAt(0), 8},
        BaseCase{"LevelLineSplitInTheMiddle", LevelLineAt(1), 8},
        BaseCase{"LevelLineSplitBeforeItsCarriageReturn", LevelLineAt(2), 8},
        BaseCase{"LevelLineSplitBeforeItsLineFeed", LevelLineAt(3), 8},
        BaseCase{"RecordStartsTheBuffer", LevelLineAt(4), 8},
        BaseCase{"EndOfFileMarkStartsTheBuffer",
                 LevelLineAt(4).substr(0, 64 * 1024) + "\x1a" + EveryLevel("c")},
        BaseCase{"LevelWithOneRecord", Skewed(400), 10},
        BaseCase{"RecordsOfEveryLength", RecordsOfEveryLength()},
        BaseCase{"MissingLevel", Join({Record("a", "1"), Record("b", "2")})}};
}

INSTANTIATE_TEST_SUITE_P(QuestionBase, SameDraws, ::testing::ValuesIn(BaseCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InTempDirectory, SameDrawsWhereABufferEndsInsideARecord) {
    for (std::size_t cut = 0; cut <= CutRecordBytes; ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        ExpectSameDraws(RecordCutAt(cut), static_cast<std::uint32_t>(cut) + 1, 1);
    }
}

// More records than one block of the index holds, and records between its anchors.
std::string ManyRecords() {
    std::string base;
    for (int i = 0; i < 9000; ++i)
        base += Record(std::string(static_cast<std::size_t>(i % 37), 'q') + std::to_string(i),
                       std::to_string(i % 15 + 1), i % 3 ? "\r\n" : "\n");
    return base;
}

TEST_F(InTempDirectory, SameDrawsOverManyRecords) {
    ExpectSameDraws(ManyRecords(), 100, 3);
}

std::size_t LinesOfOneRecordBeyondTheBound() {
    return (static_cast<std::size_t>(core::MaxRecords) + 1) * core::LinesPerRecord;
}

TEST_F(InTempDirectory, SameErrorOneRecordBeyondTheBound) {
    ExpectSameDraws(std::string(LinesOfOneRecordBeyondTheBound(), '\n'), 1, 1);
}

// Over 5 MiB: many buffers' worth of records.
std::string LargeBase() {
    std::string base;
    while (base.size() < 5 * 1024 * 1024)
        base += ManyRecords();
    return base;
}

TEST_F(InTempDirectory, SameDrawsOverALargeBase) {
    ExpectSameDraws(LargeBase(), 200, 1);
}

// Bases of random structure: line ends of every kind, CRs and byte 26 anywhere, records that are no
// level, the base's end at a record start, partial records and lines of the bound's length.
std::string RandomBase(std::uint32_t seed) {
    std::mt19937 engine(seed);
    const auto pick = [&engine](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
    const char* pieces[] = {"a", "\xC2\xEE\xEF\xF0\xEE\xF1", "\r", "\x1a", "1", "0", " ", "?"};
    const char* lineEnds[] = {"\n", "\r\n", "\r\r\n"};
    const char* levels[] = {"1",  "2",  "3",  "4", "5",  "6", "7",  "8",    "9",   "10", "11",   "12", "13",
                            "14", "15", "01", "0", "16", "",  "1 ", "1\r5", "\r7", "x",  "\x1a", "150"};
    std::string base;
    const int records = 1 + pick(120);
    for (int record = 0; record < records; ++record) {
        if (pick(60) == 0)
            base += "\x1a";
        for (int line = 0; line < 5; ++line) {
            if (pick(150) == 0)
                base += MaxLine + (pick(4) == 0 ? "x" : "");
            else
                for (int n = pick(8); n > 0; --n)
                    base += pieces[pick(8)];
            base += lineEnds[pick(3)];
        }
        base += levels[pick(25)];
        base += lineEnds[pick(3)];
    }
    for (int line = pick(7); line > 0; --line)
        base += std::string(pieces[pick(8)]) + lineEnds[pick(3)];
    if (pick(2))
        base += "tail without line end";
    return base;
}

// Every record's level and every anchor's start as the literal reading finds them, or its error.
struct LiteralIndex {
    std::string Error;
    std::vector<int> Levels;
    std::vector<std::uint64_t> Starts;
};

LiteralIndex IndexLiterally(const std::string& bytes) {
    LiteralIndex index;
    LiteralLines lines(bytes);
    try {
        while (!lines.AtEnd() && lines.NextByte() != '\x1a') {
            index.Starts.push_back(lines.Offset());
            const std::string text = lines.ReadRecord().LevelText;
            int level = 0;
            for (int n = 1; n <= 15; ++n)
                level = text == std::to_string(n) ? n : level;
            index.Levels.push_back(level);
        }
    } catch (const core::QuizError& error) {
        index.Error = error.Message();
    }
    return index;
}

// The index as the pass builds it, against the literal reading.
void ExpectSameIndex(const std::string& bytes) {
    WriteFile("base.txt", bytes);
    const LiteralIndex literal = IndexLiterally(bytes);
    std::string error;
    core::RecordIndex built;
    try {
        core::TextFileReader file("base.txt");
        built = core::IndexBase(file);
    } catch (const core::QuizError& thrown) {
        error = thrown.Message();
    }
    ASSERT_EQ(error, literal.Error);
    if (!error.empty())
        return;
    ASSERT_EQ(built.Count(), static_cast<std::int32_t>(literal.Levels.size()));
    for (int level = 0; level <= 15; ++level)
        ASSERT_EQ(built.RecordsOfLevel(level),
                  std::count(literal.Levels.begin(), literal.Levels.end(), level))
            << "level " << level;
    for (std::int32_t record = 0; record < built.Count(); ++record) {
        ASSERT_EQ(built.LevelOf(record), literal.Levels[static_cast<std::size_t>(record)]) << record;
        const std::int32_t anchor = built.AnchorBefore(record);
        ASSERT_LE(anchor, record);
        ASSERT_GT(anchor, record - static_cast<std::int32_t>(core::RecordIndex::AnchorSpacing));
        ASSERT_EQ(built.StartOfAnchor(anchor), literal.Starts[static_cast<std::size_t>(anchor)]) << record;
    }
}
TEST_F(InTempDirectory, SameDrawsOverRandomBases) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("base " + std::to_string(seed));
        std::string base = RandomBase(seed);
        // Most random bases lack some level: three in four get every level first, so that most runs
        // compare draws rather than errors.
        if (seed % 4 != 0)
            base = EveryLevel("r") + base;
        ExpectSameDraws(base, seed * 7, 4);
    }
}

TEST_F(InTempDirectory, IndexAsTheLiteralReadingFindsIt) {
    for (const BaseCase& base : BaseCases()) {
        SCOPED_TRACE(base.Name);
        ExpectSameIndex(base.Bytes);
    }
    for (std::size_t cut = 0; cut <= CutRecordBytes; ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        ExpectSameIndex(RecordCutAt(cut));
    }
    ExpectSameIndex(ManyRecords());
    // Level lines that are no level, and answers that read as levels one line earlier.
    std::string misleading = EveryLevel("a");
    for (int i = 0; i < 80; ++i)
        misleading += "q\r\nr\r\nw\r\nw\r\n" + std::to_string(i % 15 + 1) + "\r\nx\r\n";
    ExpectSameIndex(misleading + EveryLevel("b"));
    // Records of six empty lines: many records end in one block.
    ExpectSameIndex("x" + std::string(3 * core::TextFileReader::BufferBytes, '\n'));
    // Many buffers, the base's end in the middle, and a line beyond the bound far into the file.
    const std::string large = LargeBase();
    ExpectSameIndex(large);
    ExpectSameIndex(large + "\x1a" + large);
    ExpectSameIndex(large + MaxLine + "x\r\n" + EveryLevel("c"));
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("base " + std::to_string(seed));
        ExpectSameIndex(RandomBase(seed));
    }
}

} // namespace
