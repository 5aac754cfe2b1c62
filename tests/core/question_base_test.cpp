#include "case_printing.h"
#include "core/base_indexer.h"
#include "core/question_base.h"
#include "core/quiz_error.h"
#include "core/text_file.h"
#include "scripted_random_source.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

using testing_support::BaseWithOneRecordPerLevel;
using testing_support::InTempDirectory;
using testing_support::RecordText;
using testing_support::WriteFile;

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

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << testing_support::CaseText(c.Name, c.Tail) << ", " << c.ExtraRecords << " more records";
}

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

TEST_F(FailedLoad, LineBeyondTheBoundIsReportedAndKeepsTheQuestions) {
    WriteFile("base.txt", BaseWithOneRecordPerLevel("New") + RecordText(std::string(70000, 'q'), "a", "1"));
    EXPECT_EQ(LoadError(), "Line 91 of base.txt is longer than 65536 bytes");
    ExpectOldQuestionsKept();
    std::filesystem::remove("base.txt");
    std::filesystem::create_symlink("/dev/zero", "base.txt");
    EXPECT_EQ(LoadError(), "Line 1 of base.txt is longer than 65536 bytes");
    ExpectOldQuestionsKept();
}

TEST_F(FailedLoad, FileBeyondTheBoundIsReportedAndKeepsTheQuestions) {
    // A sparse file of short enough lines, one byte longer than the bound.
    {
        WriteFile("base.txt", "");
        std::FILE* file = std::fopen("base.txt", "r+b");
        ASSERT_NE(file, nullptr);
        constexpr long Step = 60000;
        for (long offset = Step; offset < static_cast<long>(core::TextFileReader::MaxFileBytes);
             offset += Step) {
            std::fseek(file, offset, SEEK_SET);
            std::fputc('\n', file);
        }
        ASSERT_EQ(::ftruncate(fileno(file), static_cast<off_t>(core::TextFileReader::MaxFileBytes) + 1), 0);
        std::fclose(file);
    }
    EXPECT_EQ(LoadError(), "base.txt is longer than 1073741824 bytes");
    ExpectOldQuestionsKept();
}

// Records of five empty lines and a level, the levels 1 ... 15 in turn.
std::string ShortRecords(std::int32_t count) {
    std::string base;
    base.reserve(static_cast<std::size_t>(count) * 8);
    for (std::int32_t record = 0; record < count; ++record)
        base += "\n\n\n\n\n" + std::to_string(record % 15 + 1) + "\n";
    return base;
}

TEST_F(FailedLoad, MoreRecordsThanTheBoundAreReportedAndKeepTheQuestions) {
    const std::string base = ShortRecords(core::MaxRecords);
    WriteFile("base.txt", base + "\n");
    EXPECT_EQ(LoadError(), "base.txt has more than 2000000 questions");
    ExpectOldQuestionsKept();
    WriteFile("base.txt", base);
    EXPECT_EQ(LoadError(), "no error");
    EXPECT_EQ(Count, core::MaxRecords);
}

// Writes new bytes into base.txt, the same file, when the draw asks for its first number: after the
// pass over the base, before any record is read again.
class RewritingRandomSource : public core::RandomSource {
public:
    explicit RewritingRandomSource(std::string bytes) : Bytes(std::move(bytes)) {}
    void Randomize() override {}
    std::int32_t NextInt(std::int32_t count) override {
        if (!Rewritten) {
            std::ofstream("base.txt", std::ios::binary | std::ios::trunc) << Bytes;
            Rewritten = true;
        }
        return Engine.NextInt(count);
    }
    double NextDouble() override { return Engine.NextDouble(); }

private:
    std::string Bytes;
    bool Rewritten = false;
    core::MersenneRandomSource Engine{4};
};

TEST_F(FailedLoad, BaseChangedDuringTheDrawIsReportedAndKeepsTheQuestions) {
    std::string shifted = "one more line\r\n" + BaseWithOneRecordPerLevel("New");
    std::string levelsChanged = BaseWithOneRecordPerLevel("New");
    for (std::size_t at = 0; (at = levelsChanged.find("\r\n1", at)) != std::string::npos; at += 3)
        levelsChanged[at + 2] = '2';
    for (const std::string& bytes :
         {std::string(), BaseWithOneRecordPerLevel("New").substr(0, 200), shifted, levelsChanged}) {
        SCOPED_TRACE(testing_support::CaseText("rewritten as", bytes));
        WriteFile("base.txt", BaseWithOneRecordPerLevel("Old"));
        RewritingRandomSource random(bytes);
        try {
            core::LoadQuestions("base.txt", random, Questions, Count);
            ADD_FAILURE() << "no error";
        } catch (const core::QuizError& error) {
            EXPECT_EQ(std::string(error.what()), "base.txt was changed while its questions were drawn");
        }
        ExpectOldQuestionsKept();
        for (int level = 1; level <= 15; ++level)
            EXPECT_FALSE(Questions[level].Question.empty());
    }
}

TEST_F(FailedLoad, BaseRewrittenAsItWasKeepsEveryRecordInPlace) {
    // New texts of the same lengths: every record starts and ends where the pass found it.
    WriteFile("base.txt", BaseWithOneRecordPerLevel("Old"));
    RewritingRandomSource random(BaseWithOneRecordPerLevel("New"));
    core::LoadQuestions("base.txt", random, Questions, Count);
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(Questions[level].Question, "New" + std::to_string(level));
}

TEST_F(FailedLoad, ChangedBaseIsReadAnew) {
    WriteFile("base.txt", BaseWithOneRecordPerLevel("New"));
    EXPECT_EQ(LoadError(), "no error");
    EXPECT_EQ(Questions[7].Question, "New7");
}

} // namespace
