#include "answer_rules.h"
#include "base_file.h"
#include "base_fixture.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using testing_support::CleanBase;
using testing_support::Record;
using testing_support::WriteFile;

class AnswerRulesTest : public testing_support::InTempDirectory {
protected:
    // The lines of the right answers reported, in order.
    std::vector<int> ReportedLines(const std::string& bytes) {
        WriteFile("base.txt", bytes);
        std::vector<int> lines;
        for (const basecheck::Problem& problem :
             basecheck::CheckSharedAnswers(basecheck::ReadBaseFile("base.txt"))) {
            EXPECT_EQ(problem.Kind, basecheck::ProblemKind::SharedAnswer);
            lines.push_back(problem.Line);
        }
        return lines;
    }
};

struct SharedCase {
    const char* Name;
    std::string Added;
    std::vector<int> Expected;
};

// The added record follows the clean base: its right answer is line 92. "A7" is level 7's right answer
// (line 38), "B5" a wrong answer of level 5 (line 27).
TEST_F(AnswerRulesTest, FindsARightAnswerAmongAnotherRecordsAnswersWithinTwoLevels) {
    const std::vector<SharedCase> cases = {
        {"nothing shared", Record("Q", "X", "Y", "Z", "W", "7"), {}},
        {"same right answer, same level", Record("Q", "A7", "Y", "Z", "W", "7"), {38}},
        {"right answer two levels up", Record("Q", "A7", "Y", "Z", "W", "5"), {38}},
        {"right answer three levels up", Record("Q", "A7", "Y", "Z", "W", "4"), {}},
        {"a wrong answer of a level below", Record("Q", "B5", "Y", "Z", "W", "6"), {92}},
        {"letter case and yo aside",
         Record("Q", "\xB8\xEB\xEA\xE0", "Y", "Z", "W", "2") +
             Record("Q2", "B", "\xC5\xCB\xCA\xC0", "Z", "W", "3"),
         {92}},
        {"own wrong answers do not count", Record("Q", "A", "B", "C", "D", "9"), {}},
        {"no level, no rule", Record("Q", "A7", "Y", "Z", "W", "07"), {}},
        {"another record's wrong answer that is this one's wrong answer too",
         Record("Q", "X", "B5", "Z", "W", "5"),
         {}},
    };
    for (const SharedCase& c : cases)
        EXPECT_EQ(ReportedLines(CleanBase() + c.Added), c.Expected) << c.Name;
}

// Copies of one record would make a finding for every pair of them; one answer gives one finding, with
// how many other records hold it and where the first of them is.
TEST_F(AnswerRulesTest, AnAnswerSharedByManyRecordsGivesOneFindingWithTheirNumber) {
    std::string copies;
    for (int copy = 0; copy < 3000; ++copy)
        copies += Record("Q" + std::to_string(copy), "A7", "Y", "Z", "W", "7");
    WriteFile("base.txt", CleanBase() + copies);
    const auto problems = basecheck::CheckSharedAnswers(basecheck::ReadBaseFile("base.txt"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 38);
    EXPECT_NE(problems[0].Message.find("3000 других записей"), std::string::npos) << problems[0].Message;
    EXPECT_NE(problems[0].Message.find("(строка 92)"), std::string::npos) << problems[0].Message;
}

struct OptionsCase {
    const char* Name;
    std::string Added;
    std::vector<int> Expected;
};

// The added records follow the clean base, at lines 91 and 97.
TEST_F(AnswerRulesTest, FindsARecordWithThreeOptionsOfAnEarlierOne) {
    const std::vector<OptionsCase> cases = {
        {"two options in common", Record("X", "A3", "B3", "Y", "Z", "9"), {}},
        {"three of another level's options", Record("X", "Y", "A3", "B3", "C3", "9"), {91}},
        {"all four, in another order", Record("X", "D5", "C5", "B5", "A5", "12"), {91}},
        {"letter case aside",
         Record("X", "\xB8\xEB\xEA\xE0", "\xEF\xE8\xF5\xF2\xE0", "\xE5\xEB\xFC", "Y", "4") +
             Record("Z", "\xC5\xCB\xDC", "\xC5\xCB\xCA\xC0", "W", "\xCF\xC8\xD5\xD2\xC0", "8"),
         {97}},
        {"no level, no rule", Record("X", "A3", "B3", "C3", "Y", "04"), {}},
        {"one finding for a record like two others",
         Record("X", "A3", "B3", "C3", "Y", "9") + Record("Z", "A3", "B3", "C3", "Y", "9"),
         {91, 97}},
    };
    for (const OptionsCase& c : cases) {
        WriteFile("base.txt", CleanBase() + c.Added);
        std::vector<int> lines;
        for (const basecheck::Problem& problem :
             basecheck::CheckSharedOptions(basecheck::ReadBaseFile("base.txt"))) {
            EXPECT_EQ(problem.Kind, basecheck::ProblemKind::SharedOptions);
            lines.push_back(problem.Line);
        }
        EXPECT_EQ(lines, c.Expected) << c.Name;
    }
}

} // namespace
