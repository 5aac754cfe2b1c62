#include "problem_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using basecheck::Problem;
using basecheck::ProblemKind;
using basecheck::ProblemList;

// Findings arrive from several passes in no order of lines; the report shows the earliest and counts all.
TEST(ProblemListTest, KeepsTheEarliestFindingsByLineAndCountsEveryOne) {
    ProblemList list;
    const int total = static_cast<int>(ProblemList::MaxShown) * 3;
    for (int at = 0; at < total; ++at) {
        const int line = (at * 7919) % total + 1;
        list.Add({ProblemKind::EmptyText, line, std::to_string(line)});
    }
    list.Add({ProblemKind::EmptyLevel, 0, "first"});
    list.Add({ProblemKind::EmptyLevel, 0, "second"});
    EXPECT_EQ(list.Total(), static_cast<std::size_t>(total) + 2);
    const auto shown = list.Shown();
    ASSERT_EQ(shown.size(), ProblemList::MaxShown);
    EXPECT_EQ(shown[0].Message, "first");
    EXPECT_EQ(shown[1].Message, "second");
    for (std::size_t at = 2; at < shown.size(); ++at)
        EXPECT_EQ(shown[at].Line, static_cast<int>(at) - 1);
}

} // namespace
