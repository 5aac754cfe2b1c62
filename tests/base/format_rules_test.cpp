#include "base_file.h"
#include "base_fixture.h"
#include "format_rules.h"
#include "temp_directory.h"

#include "core/quiz_error.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using basecheck::ProblemKind;
using testing_support::CleanBase;
using testing_support::Record;
using testing_support::WriteFile;

using Finding = std::pair<ProblemKind, int>;

class FormatRulesTest : public testing_support::InTempDirectory {
protected:
    std::vector<Finding> FindingsIn(const std::string& bytes) {
        WriteFile("base.txt", bytes);
        std::vector<Finding> findings;
        for (const basecheck::Problem& problem : basecheck::CheckFormat(basecheck::ReadBaseFile("base.txt")))
            findings.emplace_back(problem.Kind, problem.Line);
        return findings;
    }
};

struct RecordCase {
    const char* Name;
    std::string Bytes;
    std::vector<Finding> Expected;
};

// Each faulty record follows the clean base, so its lines are 91 (question) ... 96 (level).
TEST_F(FormatRulesTest, FindsEachFaultOfARecordAtItsLine) {
    const std::vector<RecordCase> cases = {
        {"faultless", Record("Q", "A", "B", "C", "D", "7"), {}},
        {"leading zero", Record("Q", "A", "B", "C", "D", "01"), {{ProblemKind::BadLevel, 96}}},
        {"blank after level", Record("Q", "A", "B", "C", "D", "1 "), {{ProblemKind::BadLevel, 96}}},
        {"level 16", Record("Q", "A", "B", "C", "D", "16"), {{ProblemKind::BadLevel, 96}}},
        {"level 0", Record("Q", "A", "B", "C", "D", "0"), {{ProblemKind::BadLevel, 96}}},
        {"empty level", Record("Q", "A", "B", "C", "D", ""), {{ProblemKind::BadLevel, 96}}},
        {"text as level", Record("Q", "A", "B", "C", "D", "one"), {{ProblemKind::BadLevel, 96}}},
        {"leading blank", Record(" Q", "A", "B", "C", "D", "2"), {{ProblemKind::OuterBlank, 91}}},
        {"trailing blank", Record("Q", "A", "B", "C", "D ", "2"), {{ProblemKind::OuterBlank, 95}}},
        {"no-break space", Record("Q", "A\xA0", "B", "C", "D", "2"), {{ProblemKind::OuterBlank, 92}}},
        {"blanks at both ends",
         Record("Q", "A", " B ", "C", "D", "2"),
         {{ProblemKind::OuterBlank, 93}, {ProblemKind::OuterBlank, 93}}},
        {"tab", Record("Q\tR", "A", "B", "C", "D", "2"), {{ProblemKind::ControlCharacter, 91}}},
        {"byte 26 inside", Record("Q", "A", "B", "C\x1a", "D", "2"), {{ProblemKind::ControlCharacter, 94}}},
        {"delete",
         Record("Q", "A", "B", "C",
                "\x7f"
                "D",
                "2"),
         {{ProblemKind::ControlCharacter, 95}}},
        {"unassigned 0x98", Record("Q", "A\x98", "B", "C", "D", "2"), {{ProblemKind::ControlCharacter, 92}}},
        {"empty answer", Record("Q", "A", "", "C", "D", "2"), {{ProblemKind::EmptyText, 93}}},
        {"wrong answer repeats correct",
         Record("Q", "A", "B", "A", "D", "2"),
         {{ProblemKind::RepeatedAnswer, 94}}},
        {"two wrong answers alike",
         Record("Q", "A", "B", "C", "B", "2"),
         {{ProblemKind::RepeatedAnswer, 95}}},
        {"case makes answers different", Record("Q", "A", "a", "C", "D", "2"), {}},
        {"question of another record",
         Record("Q3", "A", "B", "C", "D", "3"),
         {{ProblemKind::RepeatedQuestion, 91}}},
    };
    for (const RecordCase& c : cases)
        EXPECT_EQ(FindingsIn(CleanBase() + c.Bytes), c.Expected) << c.Name;
}

TEST_F(FormatRulesTest, RepeatedQuestionNamesTheLineOfTheFirst) {
    WriteFile("base.txt", CleanBase() + Record("Q2", "A", "B", "C", "D", "2"));
    const auto problems = basecheck::CheckFormat(basecheck::ReadBaseFile("base.txt"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].Message.find("строки 7"), std::string::npos) << problems[0].Message;
}

struct FileCase {
    const char* Name;
    std::string Bytes;
    std::vector<Finding> Expected;
};

// What the layout of the whole file does to the records: line ends, the end of the base, missing levels.
TEST_F(FormatRulesTest, FindsFaultsOfTheFileLayout) {
    const std::string base = CleanBase();
    const std::string withoutLastLineEnd = base.substr(0, base.size() - 2);
    std::string fourteenLevels;
    for (int level = 1; level <= 14; ++level)
        fourteenLevels += Record("Q" + std::to_string(level), "A", "B", "C", "D", std::to_string(level));
    std::string lfOnly;
    for (const char c : base) {
        if (c != '\r')
            lfOnly += c;
    }
    const std::vector<FileCase> cases = {
        {"clean", base, {}},
        {"no line end after the last line", withoutLastLineEnd, {}},
        {"LF line ends", lfOnly, {}},
        {"partial record", base + "Q\r\nA\r\n", {{ProblemKind::PartialRecord, 91}}},
        {"one more line end", base + "\r\n", {{ProblemKind::PartialRecord, 91}}},
        {"byte 26 as the last byte", base + "\x1a", {}},
        {"text after byte 26",
         base + "\x1a\r\n" + Record("Q", "A", "B", "C", "D", "1"),
         {{ProblemKind::IgnoredText, 91}}},
        {"level 15 missing", fourteenLevels, {{ProblemKind::EmptyLevel, 0}}},
        {"empty file", "",
         [] {
             std::vector<Finding> all;
             for (int level = 1; level <= 15; ++level)
                 all.emplace_back(ProblemKind::EmptyLevel, 0);
             return all;
         }()},
    };
    for (const FileCase& c : cases)
        EXPECT_EQ(FindingsIn(c.Bytes), c.Expected) << c.Name;
}

TEST_F(FormatRulesTest, CountsRecordsByLevelAndThoseNoLevelDraws) {
    WriteFile("base.txt", CleanBase() + Record("X", "A", "B", "C", "D", "4") +
                              Record("Y", "A", "B", "C", "D", "04") + "partial\r\n");
    const basecheck::LevelCounts counts = basecheck::CountLevels(basecheck::ReadBaseFile("base.txt"));
    EXPECT_EQ(counts[4], 2);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[15], 1);
    EXPECT_EQ(counts[0], 2);
}

TEST_F(FormatRulesTest, TellsUtf8FromWindows1251) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {CleanBase(), false},
        {"Сколько ног у паука?\r\n", true},
        {"\xD1\xEA\xEE\xEB\xFC\xEA\xEE \xED\xEE\xE3?\r\n", false},
    };
    for (const auto& [bytes, utf8] : cases) {
        WriteFile("base.txt", bytes);
        EXPECT_EQ(basecheck::ReadBaseFile("base.txt").Utf8, utf8) << bytes;
    }
}

TEST_F(FormatRulesTest, ReportsTheSystemsMessageWhenTheFileCannotBeRead) {
    EXPECT_THROW(
        {
            try {
                basecheck::ReadBaseFile("missing.txt");
            } catch (const core::QuizError& error) {
                EXPECT_STREQ(error.what(), "File not found");
                throw;
            }
        },
        core::QuizError);
}

} // namespace
