#include "trainer_fixture.h"

#include "forms/colors.h"

namespace testing_support {
namespace {

using PracticeFlow = TrainerTest;

// A right first click logs the question with "+ ", counts it as right at the first try, turns its rung red
// and shows the next level's question with a fresh mark.
TEST_F(PracticeFlow, RightFirstClickLogsPlusCountsItAndMovesOn) {
    Start();
    AnswerRight();

    EXPECT_EQ(LogLines(), QStringList{"+ Q1   A1"});
    EXPECT_EQ(Window().FirstTryCounter->text(), "1");
    EXPECT_EQ(Window().RetryCounter->text(), "0");
    EXPECT_EQ(Window().Rung(1)->FontColor(), forms::clRed);
    EXPECT_EQ(Window().Rung(2)->FontColor(), forms::clSkyBlue);
    EXPECT_EQ(Window().Level, 2);
    EXPECT_EQ(Window().QuestionLabel->text(), "Q2");
    EXPECT_EQ(Window().CorrectAnswer, "A2");
    EXPECT_EQ(Window().Mark, "+ ");
    EXPECT_FALSE(CorrectAnswerNotice().isVisible());
}

// Each wrong click shows the notice with the correct answer and changes nothing else; the question stays
// open until it is answered right, and then it is logged with "- " and counted as right after a wrong try.
TEST_F(PracticeFlow, WrongClicksShowTheAnswerAndTheRightOneLogsMinus) {
    Start();
    const QString firstCaption = Window().AnswerButton(1)->text();

    AnswerWrong();
    EXPECT_TRUE(CorrectAnswerNotice().isVisible());
    EXPECT_EQ(CorrectAnswerNotice().AnswerLabel->text(), "A1");
    Click(CorrectAnswerNotice().OkButton);
    ASSERT_FALSE(CorrectAnswerNotice().isVisible());

    for (int i = 0; i < 4; ++i) {
        AnswerWrong();
        EXPECT_TRUE(CorrectAnswerNotice().isVisible());
        EXPECT_EQ(CorrectAnswerNotice().AnswerLabel->text(), "A1");
    }
    EXPECT_EQ(LogLines(), QStringList{});
    EXPECT_EQ(Window().FirstTryCounter->text(), "0");
    EXPECT_EQ(Window().RetryCounter->text(), "0");
    EXPECT_EQ(Window().Rung(1)->FontColor(), forms::clSkyBlue);
    EXPECT_EQ(Window().QuestionLabel->text(), "Q1");
    EXPECT_EQ(Window().AnswerButton(1)->text(), firstCaption);
    EXPECT_EQ(Window().Mark, "- ");

    AnswerRight();
    EXPECT_EQ(LogLines(), QStringList{"- Q1   A1"});
    EXPECT_EQ(Window().FirstTryCounter->text(), "0");
    EXPECT_EQ(Window().RetryCounter->text(), "1");
    EXPECT_EQ(Window().Rung(1)->FontColor(), forms::clRed);
    EXPECT_EQ(Window().QuestionLabel->text(), "Q2");
    EXPECT_EQ(Window().Mark, "+ ");
    // The flow never hides the notice; it keeps the answer it showed until it is activated again.
    EXPECT_TRUE(CorrectAnswerNotice().isVisible());
    EXPECT_EQ(CorrectAnswerNotice().AnswerLabel->text(), "A1");

    AnswerRight();
    EXPECT_EQ(LogLines(), (QStringList{"- Q1   A1", "+ Q2   A2"}));
    EXPECT_EQ(Window().FirstTryCounter->text(), "1");
    EXPECT_EQ(Window().RetryCounter->text(), "1");
}

// The right answer at level 15 is logged and counted, then the ladder is reset and the same draw starts
// again at level 1 with new answer keys; the base is not read again and the log and counters go on.
TEST_F(PracticeFlow, RightAnswerAtLevelFifteenRestartsTheSameQuestions) {
    Start();
    for (int level = 1; level <= 14; ++level)
        AnswerRight();
    ASSERT_EQ(Window().Level, 15);
    for (int level = 1; level <= 14; ++level)
        EXPECT_EQ(Window().Rung(level)->FontColor(), forms::clRed) << level;

    WriteFile("base.txt", BaseWithOneRecordPerLevel("R"));
    // Rising keys reverse the record order: the correct answer goes to slot 4.
    Random->Doubles = {0.1, 0.2, 0.3, 0.9};
    AnswerRight();

    EXPECT_EQ(LogLines().size(), 15);
    EXPECT_EQ(LogLines().last(), "+ Q15   A15");
    EXPECT_EQ(Window().FirstTryCounter->text(), "15");
    EXPECT_EQ(Window().RetryCounter->text(), "0");
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(Window().Rung(level)->FontColor(), forms::clSkyBlue) << level;
    EXPECT_EQ(Window().Level, 1);
    EXPECT_EQ(Window().Mark, "+ ");
    EXPECT_EQ(Window().QuestionLabel->text(), "Q1");
    EXPECT_EQ(Window().CorrectAnswer, "A1");
    const QStringList captions{Window().AnswerButton(1)->text(), Window().AnswerButton(2)->text(),
                               Window().AnswerButton(3)->text(), Window().AnswerButton(4)->text()};
    EXPECT_EQ(captions, (QStringList{"W3 Q1", "W2 Q1", "W1 Q1", "A1"}));
    EXPECT_TRUE(ErrorBoxTexts().isEmpty());

    AnswerWrong();
    AnswerRight();
    EXPECT_EQ(LogLines().last(), "- Q1   A1");
    EXPECT_EQ(Window().RetryCounter->text(), "1");
    EXPECT_EQ(Window().QuestionLabel->text(), "Q2");
}

// A long practice over two hundred cycles keeps every line of every cycle in order, and the two counters
// always add up to the number of lines in the log.
TEST_F(PracticeFlow, LongPracticeLogsEveryQuestionAndTheCountersAddUp) {
    Start();
    constexpr int questions = 3000;
    for (int i = 0; i < questions; ++i) {
        if (i % 3 == 2)
            AnswerWrong();
        AnswerRight();
        const int counted = Window().FirstTryCounter->text().toInt() + Window().RetryCounter->text().toInt();
        ASSERT_EQ(counted, Window().LogBox->document()->blockCount()) << "after question " << i;
    }

    EXPECT_EQ(Window().FirstTryCounter->text(), "2000");
    EXPECT_EQ(Window().RetryCounter->text(), "1000");
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), questions);
    for (int i = 0; i < questions; ++i) {
        const QString level = QString::number(i % 15 + 1);
        const QString expected = (i % 3 == 2 ? "- Q" : "+ Q") + level + "   A" + level;
        ASSERT_EQ(lines[i], expected) << "line " << i;
    }
    EXPECT_TRUE(ErrorBoxTexts().isEmpty());
}

// Texts from the base reach the log as they stand: Windows-1251 letters decoded, blanks kept, "&" kept.
TEST_F(PracticeFlow, LogShowsTheBaseTextsAsTheyStand) {
    // " Что & это? " with its blanks, correct answer "Ответ  " with two trailing blanks.
    std::string base = RecordText(" \xD7\xF2\xEE & \xFD\xF2\xEE? ", "\xCE\xF2\xE2\xE5\xF2  ", "1");
    for (int level = 2; level <= 15; ++level)
        base += RecordText("Q" + std::to_string(level), "A" + std::to_string(level), std::to_string(level));
    WriteFile("base.txt", base);
    Start();
    AnswerRight();

    EXPECT_EQ(LogLines(), QStringList{QStringLiteral("+  Что & это?    Ответ  ")});
}

} // namespace
} // namespace testing_support
