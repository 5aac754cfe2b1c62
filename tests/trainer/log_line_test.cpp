#include "log_line.h"

#include <gtest/gtest.h>

namespace {

// A log line is the mark, the question, three blanks and the correct answer, with the texts as they stand:
// nothing trimmed, nothing between the mark and the question, nothing after the answer.
TEST(LogLine, JoinsMarkQuestionThreeBlanksAndAnswerAsTheyStand) {
    struct Case {
        std::string Mark, Question, Answer, Line;
    };
    const Case cases[] = {
        {"+ ", "Q1", "A1", "+ Q1   A1"},
        {"- ", " Q ", "A ", "-  Q    A "},
        {"+ ", "\xD7\xF2\xEE?", "\xC4\xE0", "+ \xD7\xF2\xEE?   \xC4\xE0"},
        {"", "", "", "   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trainer::LogLine(c.Mark, c.Question, c.Answer), c.Line) << c.Line;
}

} // namespace
