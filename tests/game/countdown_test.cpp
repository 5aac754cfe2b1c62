#include "forms/colors.h"
#include "game_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;

class Countdown : public GameTest {
protected:
    void Tick(int times) {
        for (int i = 0; i < times; ++i)
            Form1().Timer1Timer();
    }
};

TEST_F(Countdown, SixtyTicksReachZeroAndTheNextLosesTheGameAlone) {
    Start();
    Tick(1);
    EXPECT_EQ(Form1().Label2->text(), "59");
    Tick(59);
    EXPECT_EQ(Form1().Label2->text(), "0");
    EXPECT_FALSE(Form1().Finished);
    Tick(1);
    EXPECT_TRUE(Form1().Finished);
    EXPECT_TRUE(Program->Form2->isVisible());
    EXPECT_FALSE(Program->Form7->isVisible());
    EXPECT_EQ(Form1().Level, 1);
    EXPECT_EQ(Form1().Rung(1)->FontColor(), forms::clSkyBlue);
    Tick(5);
    EXPECT_EQ(Form1().Label2->text(), "0");
}

TEST_F(Countdown, ShownQuestionRestartsAtSixty) {
    Start();
    Tick(59);
    AnswerRight();
    EXPECT_EQ(Form1().Label2->text(), "60");
    Tick(3);
    Form1().N1->trigger();
    EXPECT_EQ(Form1().Label2->text(), "60");
}

TEST_F(Countdown, EndOfTheGameFreezesTheNumber) {
    Start();
    Tick(7);
    AnswerWrong();
    Tick(10);
    EXPECT_EQ(Form1().Label2->text(), "53");
}

TEST_F(Countdown, OneDigitShrinksTowardsTheLeftEdge) {
    Start();
    const int width = Form1().Label2->width();
    Tick(51);
    EXPECT_EQ(Form1().Label2->text(), "9");
    EXPECT_EQ(Form1().Label2->x(), 552);
    EXPECT_LT(Form1().Label2->width(), width);
    EXPECT_EQ(Form1().Label4->x(), 568);
}

TEST_F(Countdown, FailedNewGameCountsOnAndLosesAtLevelOne) {
    Start();
    AnswerRight();
    Tick(60);
    std::filesystem::remove("base.txt");
    Form1().N1->trigger();
    EXPECT_EQ(Form1().Label2->text(), "0");
    Tick(1);
    EXPECT_TRUE(Form1().Finished);
    EXPECT_EQ(Form1().Level, 1);
    EXPECT_TRUE(Program->Form2->isVisible());
}

} // namespace
