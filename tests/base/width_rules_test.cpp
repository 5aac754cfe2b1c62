#include "base_fixture.h"
#include "temp_directory.h"
#include "width_rules.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using basecheck::ProblemKind;
using testing_support::CleanBase;
using testing_support::Record;

class WidthRulesTest : public testing_support::InTempDirectory {
protected:
    std::vector<std::pair<ProblemKind, int>> FindingsIn(const std::string& bytes) {
        testing_support::WriteFile("base.txt", bytes);
        std::vector<std::pair<ProblemKind, int>> findings;
        for (const basecheck::Problem& problem :
             basecheck::CheckWidths(basecheck::ReadBaseFile("base.txt"), Fit))
            findings.emplace_back(problem.Kind, problem.Line);
        return findings;
    }

    const basecheck::TextFit Fit;
};

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Windows-1251 "Ж" and "слово ".
const std::string Wide = Repeated("\xC6", 40);
const std::string LongQuestion = Repeated("\xF1\xEB\xEE\xE2\xEE ", 60) + "?";

// The faulty record follows the clean base: question at line 91, answers at 92 ... 95.
TEST_F(WidthRulesTest, ReportsEveryWindowATextIsTooWideFor) {
    const std::vector<std::pair<std::string, std::vector<std::pair<ProblemKind, int>>>> cases = {
        {Record("Q", "A", "B", "C", "D", "1"), {}},
        {Record(LongQuestion, "A", "B", "C", "D", "1"), {{ProblemKind::TooWide, 91}}},
        {Record("Q", Wide, "B", "C", "D", "1"),
         {{ProblemKind::TooWide, 92}, {ProblemKind::TooWide, 92}, {ProblemKind::TooWide, 92}}},
        {Record("Q", "A", "B", "C", Wide, "1"), {{ProblemKind::TooWide, 95}, {ProblemKind::TooWide, 95}}},
        {Record("Q", "A", "B", Wide, "D", "01"), {{ProblemKind::TooWide, 94}, {ProblemKind::TooWide, 94}}},
    };
    for (const auto& [record, expected] : cases)
        EXPECT_EQ(FindingsIn(CleanBase() + record), expected) << record.substr(0, 20);
}

// A record the file ends inside is never shown, so its texts are no one's concern.
TEST_F(WidthRulesTest, LeavesAPartialRecordAlone) {
    EXPECT_TRUE(FindingsIn(CleanBase() + LongQuestion + "\r\n" + Wide + "\r\n").empty());
}

TEST_F(WidthRulesTest, SaysWhichWindowAndHowFarOver) {
    testing_support::WriteFile("base.txt", Record("Q", Wide, "B", "C", "D", "1"));
    const auto problems = basecheck::CheckWidths(basecheck::ReadBaseFile("base.txt"), Fit);
    ASSERT_EQ(problems.size(), 3u);
    const basecheck::Room notice = Fit.CorrectAnswerOnNotice(Wide);
    EXPECT_EQ(problems[1].Message, "правильный ответ не помещается в окне «Правильный ответ:»: " +
                                       std::to_string(notice.Used) + " пикс. при 287 возможных");
}

} // namespace
