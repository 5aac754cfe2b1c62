#include "forms/colors.h"
#include "game_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;

class Countdown : public GameTest {
protected:
    void Tick(int times) {
        for (int i = 0; i < times; ++i)
            Window().CountdownTick();
    }
};

TEST_F(Countdown, SixtyTicksReachZeroAndTheNextLosesTheGameAlone) {
    Start();
    Tick(1);
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "59");
    Tick(59);
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "0");
    EXPECT_FALSE(Window().Finished);
    Tick(1);
    EXPECT_TRUE(Window().Finished);
    EXPECT_TRUE(Program->LossNotice().isVisible());
    EXPECT_FALSE(Program->CorrectAnswerNotice().isVisible());
    EXPECT_EQ(Window().Level, 1);
    EXPECT_EQ(Window().Rung(1)->FontColor(), forms::clSkyBlue);
    Tick(5);
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "0");
}

TEST_F(Countdown, ShownQuestionRestartsAtSixty) {
    Start();
    Tick(59);
    AnswerRight();
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "60");
    Tick(3);
    Window().NewGameAction->trigger();
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "60");
}

TEST_F(Countdown, EndOfTheGameFreezesTheNumber) {
    Start();
    Tick(7);
    AnswerWrong();
    Tick(10);
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "53");
}

TEST_F(Countdown, OneDigitShrinksTowardsTheLeftEdge) {
    Start();
    const int width = Window().Countdown->SecondsLeftLabel->width();
    Tick(51);
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "9");
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->x(), 552);
    EXPECT_LT(Window().Countdown->SecondsLeftLabel->width(), width);
    EXPECT_EQ(Window().Countdown->SecondsAfterLabel->x(), 568);
}

TEST_F(Countdown, FailedNewGameCountsOnAndLosesAtLevelOne) {
    Start();
    AnswerRight();
    Tick(60);
    std::filesystem::remove("base.txt");
    Window().NewGameAction->trigger();
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "0");
    Tick(1);
    EXPECT_TRUE(Window().Finished);
    EXPECT_EQ(Window().Level, 1);
    EXPECT_TRUE(Program->LossNotice().isVisible());
}

} // namespace
