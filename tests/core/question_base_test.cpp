#include "core/question_base.h"
#include "core/quiz_error.h"
#include "core/text_file.h"
#include "scripted_random_source.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::BaseWithOneRecordPerLevel;
using testing_support::InTempDirectory;
using testing_support::RecordText;
using testing_support::WriteFile;

// The draw as first written down: count the records, then for every attempt reread the base from its
// start up to the drawn record. The indexed draw must give the same records for the same numbers.
void LiteralLoadQuestions(const std::string& path, core::RandomSource& random, core::QuestionSet& questions,
                          std::int32_t& recordCount) {
    {
        core::TextFileReader file(path);
        recordCount = 0;
        while (file.PeekByte() >= 0 && file.PeekByte() != 26) {
            for (int i = 0; i < 6; ++i)
                file.ReadLine();
            ++recordCount;
        }
    }
    for (int level = 1; level <= 15; ++level) {
        for (;;) {
            const std::int32_t r = random.NextInt(recordCount);
            core::TextFileReader file(path);
            core::QuestionRecord record;
            for (std::int32_t i = 0; i <= r; ++i) {
                record.Question = file.ReadLine();
                record.CorrectAnswer = file.ReadLine();
                for (auto& wrong : record.WrongAnswers)
                    wrong = file.ReadLine();
                record.LevelText = file.ReadLine();
            }
            questions[level] = record;
            if (record.LevelText == std::to_string(level))
                break;
        }
    }
}

// Many records per level, records of no level, mixed line ends and a partial record at the end.
std::string MixedBase() {
    std::string base;
    for (int i = 0; i < 120; ++i) {
        const int level = i % 17; // 0 and 16 are no level
        const std::string n = std::to_string(i);
        base += RecordText("question " + n, "answer " + n, std::to_string(level));
        if (i % 7 == 0)
            base += "Q\nA\nB\nC\nD\n01\n";
    }
    return base + "partial\nrecord\n";
}

TEST_F(InTempDirectory, DrawsTheSameRecordsAsRereadingTheBaseForEveryAttempt) {
    WriteFile("base.txt", MixedBase());
    for (std::uint32_t seed : {1u, 2u, 77u, 4096u}) {
        core::MersenneRandomSource indexedRandom(seed), literalRandom(seed);
        core::QuestionSet indexed, literal;
        std::int32_t indexedCount = 0, literalCount = 0;
        core::LoadQuestions("base.txt", indexedRandom, indexed, indexedCount);
        LiteralLoadQuestions("base.txt", literalRandom, literal, literalCount);
        EXPECT_EQ(indexedCount, literalCount);
        for (int level = 1; level <= 15; ++level) {
            EXPECT_EQ(indexed[level].Question, literal[level].Question)
                << "seed " << seed << " level " << level;
            EXPECT_EQ(indexed[level].WrongAnswers, literal[level].WrongAnswers);
            EXPECT_EQ(indexed[level].LevelText, std::to_string(level));
        }
        // Both consumed the same numbers, so the generators are still in step.
        EXPECT_EQ(indexedRandom.NextInt(1000000), literalRandom.NextInt(1000000));
    }
}

TEST_F(InTempDirectory, DrawsEachRecordOfALevelEquallyOften) {
    // Three records of level 1: the first of the file, one in the middle and the last.
    std::string base = RecordText("first", "a", "1") + BaseWithOneRecordPerLevel() +
                       RecordText("middle", "a", "1") + BaseWithOneRecordPerLevel("R") +
                       RecordText("last", "a", "1");
    WriteFile("base.txt", base);
    core::MersenneRandomSource random(12345);
    std::map<std::string, int> drawn;
    constexpr int Games = 3000;
    for (int game = 0; game < Games; ++game) {
        core::QuestionSet questions;
        std::int32_t count = 0;
        core::LoadQuestions("base.txt", random, questions, count);
        ++drawn[questions[1].Question];
    }
    // Five records of level 1 in all (two from the per-level blocks): each about a fifth.
    for (const char* question : {"first", "middle", "last", "Q1", "R1"})
        EXPECT_NEAR(drawn[question], Games / 5, Games / 25) << question;
}

struct CountCase {
    const char* Name;
    std::string Tail; // after one whole record per level
    std::int32_t ExtraRecords;
};

class RecordCounting : public InTempDirectory, public ::testing::WithParamInterface<CountCase> {};

TEST_P(RecordCounting, CountsWholeAndPartialRecords) {
    WriteFile("base.txt", BaseWithOneRecordPerLevel() + GetParam().Tail);
    core::MersenneRandomSource random(3);
    core::QuestionSet questions;
    std::int32_t count = 0;
    core::LoadQuestions("base.txt", random, questions, count);
    EXPECT_EQ(count, 15 + GetParam().ExtraRecords);
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(questions[level].Question, "Q" + std::to_string(level));
}

INSTANTIATE_TEST_SUITE_P(
    QuestionBase, RecordCounting,
    ::testing::Values(CountCase{"NothingAfter", "", 0}, CountCase{"OneEmptyLine", "\r\n", 1},
                      CountCase{"EndOfFileMarkEndsTheBase", "\x1a" + RecordText("Z", "z", "1"), 0},
                      CountCase{"PartialRecord", "only\r\nthree\r\nlines", 1},
                      CountCase{"LevelsThatAreNoLevel",
                                RecordText("a", "a", "01") + RecordText("b", "b", "1 ") +
                                    RecordText("c", "c", "0") + RecordText("d", "d", "16") +
                                    RecordText("e", "e", "one"),
                                5}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LevelOfText, AcceptsOnlyThePlainDecimalTextOfALevel) {
    const std::pair<const char*, int> cases[] = {{"1", 1},  {"9", 9},  {"10", 10},  {"15", 15}, {"0", 0},
                                                 {"16", 0}, {"01", 0}, {"1 ", 0},   {" 1", 0},  {"+1", 0},
                                                 {"", 0},   {"1a", 0}, {"\x1a", 0}, {"150", 0}};
    for (const auto& [text, level] : cases)
        EXPECT_EQ(core::LevelOfText(text), level) << '"' << text << '"';
}

TEST_F(InTempDirectory, LastLineWithoutLineEndReadsTheSame) {
    std::string base = BaseWithOneRecordPerLevel();
    base.resize(base.size() - 2);
    WriteFile("base.txt", base);
    core::MersenneRandomSource random(5);
    core::QuestionSet questions;
    std::int32_t count = 0;
    core::LoadQuestions("base.txt", random, questions, count);
    EXPECT_EQ(count, 15);
    EXPECT_EQ(questions[15].LevelText, "15");
}

class FailedLoad : public InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        WriteFile("base.txt", BaseWithOneRecordPerLevel("Old"));
        core::LoadQuestions("base.txt", Random, Questions, Count);
    }
    std::string LoadError() {
        try {
            core::LoadQuestions("base.txt", Random, Questions, Count);
        } catch (const core::QuizError& error) {
            return error.what();
        }
        return "no error";
    }
    void ExpectOldQuestionsKept() {
        EXPECT_EQ(Count, 15);
        for (int level = 1; level <= 15; ++level)
            EXPECT_EQ(Questions[level].Question, "Old" + std::to_string(level));
    }
    core::MersenneRandomSource Random{9};
    core::QuestionSet Questions;
    std::int32_t Count = 0;
};

TEST_F(FailedLoad, MissingBaseKeepsTheQuestions) {
    std::filesystem::remove("base.txt");
    EXPECT_EQ(LoadError(), "File not found");
    ExpectOldQuestionsKept();
}

TEST_F(FailedLoad, LevelWithoutRecordIsReportedAndKeepsTheQuestions) {
    std::string base;
    for (int level = 1; level <= 15; ++level)
        if (level != 4)
            base += RecordText("New", "a", std::to_string(level));
    WriteFile("base.txt", base);
    EXPECT_EQ(LoadError(), "No question of level 4 in base.txt");
    ExpectOldQuestionsKept();
}

TEST_F(FailedLoad, EmptyOrUnusableBasesAreReportedNotDrawnForEver) {
    for (const std::string& bytes : {std::string(), std::string("a\rb\rc\rd\re\r1\r"), std::string("\x1a"),
                                     std::string("\xEF\xBB\xBF\xD0\x92\xD0\xBE\n")}) {
        WriteFile("base.txt", bytes);
        EXPECT_EQ(LoadError(), "No question of level 1 in base.txt");
    }
    ExpectOldQuestionsKept();
}

TEST_F(FailedLoad, ChangedBaseIsReadAnew) {
    WriteFile("base.txt", BaseWithOneRecordPerLevel("New"));
    EXPECT_EQ(LoadError(), "no error");
    EXPECT_EQ(Questions[7].Question, "New7");
}

} // namespace
