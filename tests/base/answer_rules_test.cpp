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

} // namespace
