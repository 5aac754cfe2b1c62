#include "forms/colors.h"
#include "game_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;
using testing_support::ReadFile;
using testing_support::RecordText;
using testing_support::WriteFile;

class Hints : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start();
    }
    // Descending shuffle keys keep the record's order: the correct answer in slot 1, then W1, W2, W3.
    void NewGameInRecordOrder() {
        Random->Doubles = {0.9, 0.8, 0.7, 0.6};
        Window().NewGameAction->trigger();
    }
    std::vector<bool> AnswerButtonsEnabled() {
        std::vector<bool> enabled;
        for (int slot = 1; slot <= 4; ++slot)
            enabled.push_back(Window().AnswerButton(slot)->isEnabled());
        return enabled;
    }
    std::vector<bool> HintButtonsEnabled() {
        return {Window().FiftyFiftyButton->isEnabled(), Window().FirstSeventyFiveButton->isEnabled(),
                Window().SecondSeventyFiveButton->isEnabled(), Window().HundredPercentButton->isEnabled()};
    }
    game::HintNotice& HintNotice() { return Program->HintNotice(); }
    const std::vector<bool> AllEnabled{true, true, true, true};
};

TEST_F(Hints, FiftyFiftyKeepsTheCorrectAnswerAndTheWrongOneOfTheLargestKey) {
    NewGameInRecordOrder();
    Random->Doubles = {0.5, 0.2, 0.9, 0.4};
    Click(Window().FiftyFiftyButton);
    EXPECT_EQ(AnswerButtonsEnabled(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(HintButtonsEnabled(), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(Window().AnswerButton(3)->text(), "W2 Q1");

    // The next hint that enables the answers makes all four clickable again.
    Click(Window().FirstSeventyFiveButton);
    EXPECT_EQ(AnswerButtonsEnabled(), AllEnabled);
}

TEST_F(Hints, FiftyFiftyWithTwoCorrectTextsTakesTheLaterAsCorrectAndRemovesTheEarlier) {
    std::string base = "Q1\r\nA1\r\nA1\r\nW2\r\nW3\r\n1\r\n";
    for (int level = 2; level <= 15; ++level)
        base += RecordText("Q" + std::to_string(level), "A" + std::to_string(level), std::to_string(level));
    WriteFile("base.txt", base);
    NewGameInRecordOrder();
    Random->Doubles = {0.9, 0.1, 0.2, 0.8};
    Click(Window().FiftyFiftyButton);
    EXPECT_EQ(AnswerButtonsEnabled(), (std::vector<bool>{false, true, false, true}));
}

TEST_F(Hints, SeventyFivePercentNamesTheCorrectAnswerThreeTimesInFour) {
    NewGameInRecordOrder();
    Random->Doubles = {0.5, 0.2, 0.9, 0.4, 0.7499};
    Click(Window().FirstSeventyFiveButton);
    EXPECT_TRUE(HintNotice().isVisible());
    EXPECT_EQ(HintNotice().NamedAnswerLabel->text(), "A1");
    EXPECT_EQ(HintButtonsEnabled(), (std::vector<bool>{true, false, true, true}));

    // The unlucky quarter names the wrong slot, in the notice that is still open.
    Random->Doubles = {0.5, 0.2, 0.9, 0.4, 0.75};
    Click(Window().SecondSeventyFiveButton);
    EXPECT_TRUE(HintNotice().isVisible());
    EXPECT_EQ(HintNotice().NamedAnswerLabel->text(), "W2 Q1");
    EXPECT_EQ(HintButtonsEnabled(), (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(Random->Doubles.empty());
    EXPECT_EQ(Window().QuestionLabel->text(), "Q1");
}

TEST_F(Hints, SeventyFivePercentNoticeHasItsCaptionPlaceAndLabels) {
    game::HintNotice& notice = HintNotice();
    EXPECT_EQ(notice.windowTitle(), "75%");
    EXPECT_EQ(notice.pos(), QPoint(374, 295));
    EXPECT_EQ(notice.size(), QSize(389 - forms::FrameWidth, 125 - forms::FrameHeight));
    EXPECT_EQ(notice.ClaimLabel->pos(), QPoint(24, 16));
    EXPECT_EQ(notice.ClaimLabel->text(), "С вероятностью 75% можно утверждать, что правильный ответ:");
    EXPECT_EQ(notice.NamedAnswerLabel->pos(), QPoint(24, 40));
    EXPECT_EQ(notice.NamedAnswerLabel->text(), "Label2");
    EXPECT_EQ(notice.NamedAnswerLabel->FontColor(), forms::clTeal);
    EXPECT_EQ(notice.WarningLabel->pos(), QPoint(24, 64));
    EXPECT_EQ(notice.WarningLabel->text(), "Но в 25% случаев этот ответ не верен!");
    for (const forms::Label* label : {notice.ClaimLabel, notice.NamedAnswerLabel, notice.WarningLabel}) {
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_FALSE(label->font().bold());
    }
    EXPECT_EQ(notice.ClaimLabel->FontColor(), forms::clWindowText);

    // A long answer runs past the right edge; the notice keeps its size.
    Window().Answers.fill(std::string(200, 'W'));
    Click(Window().FirstSeventyFiveButton);
    EXPECT_GT(notice.NamedAnswerLabel->geometry().right(), notice.width());
    EXPECT_EQ(notice.size(), QSize(389 - forms::FrameWidth, 125 - forms::FrameHeight));
}

TEST_F(Hints, HundredPercentPassesTheQuestionAndNamesItsAnswer) {
    AnswerRight();
    Window().CountdownTick();
    Click(Window().FiftyFiftyButton);
    Click(Window().HundredPercentButton);
    EXPECT_EQ(Window().Level, 3);
    EXPECT_EQ(Window().Rung(2)->FontColor(), forms::clRed);
    EXPECT_EQ(Window().Rung(3)->FontColor(), forms::clSkyBlue);
    EXPECT_TRUE(Program->CorrectAnswerNotice().isVisible());
    EXPECT_EQ(Program->CorrectAnswerNotice().AnswerLabel->text(), "A2");
    EXPECT_EQ(Window().QuestionLabel->text(), "Q3");
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "60");
    EXPECT_EQ(Window().LevelMarker->y(), 256 - 32);
    EXPECT_EQ(AnswerButtonsEnabled(), AllEnabled);
    EXPECT_EQ(HintButtonsEnabled(), (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(Window().Finished);
}

TEST_F(Hints, HundredPercentOnTheLastQuestionWinsAndCountsTheWin) {
    for (int level = 1; level <= 14; ++level)
        AnswerRight();
    Click(Window().HundredPercentButton);
    EXPECT_EQ(Window().Level, 16);
    EXPECT_EQ(Program->CorrectAnswerNotice().AnswerLabel->text(), "A15");
    EXPECT_TRUE(Program->WinNotice().isVisible());
    EXPECT_TRUE(Window().Finished);
    EXPECT_EQ(Window().QuestionLabel->text(), "Q15");
    EXPECT_EQ(Window().Rung(15)->FontColor(), forms::clRed);
    std::string expected;
    for (int line = 1; line <= 16; ++line)
        expected += line == 16 ? "1\r\n" : "0\r\n";
    EXPECT_EQ(ReadFile("stat.txt"), expected);
}

TEST_F(Hints, HintsDoNothingOnceTheGameIsOver) {
    for (const bool won : {false, true}) {
        Window().NewGameAction->trigger();
        if (won) {
            for (int level = 1; level <= 14; ++level)
                AnswerRight();
            Click(Window().HundredPercentButton);
        } else {
            AnswerWrong();
        }
        ASSERT_TRUE(Window().Finished);
        HintNotice().close();
        const int level = Window().Level;
        const std::vector<bool> hints = HintButtonsEnabled();
        Random->Doubles = {0.5, 0.5, 0.5, 0.5, 0.5};
        for (QPushButton* hint : {Window().FiftyFiftyButton, Window().FirstSeventyFiveButton,
                                  Window().SecondSeventyFiveButton, Window().HundredPercentButton})
            Click(hint);
        EXPECT_EQ(HintButtonsEnabled(), hints);
        EXPECT_EQ(AnswerButtonsEnabled(), AllEnabled);
        EXPECT_EQ(Window().Level, level);
        EXPECT_FALSE(HintNotice().isVisible());
        EXPECT_EQ(Random->Doubles.size(), 5u);
    }
}

} // namespace
