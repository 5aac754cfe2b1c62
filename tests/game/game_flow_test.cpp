#include "forms/colors.h"
#include "game_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;
using testing_support::RecordText;
using testing_support::WriteFile;

class GameFlow : public GameTest {
protected:
    void ExpectRungs(int redUpTo) {
        for (int level = 1; level <= 15; ++level)
            EXPECT_EQ(Form1().Rung(level)->FontColor(), level <= redUpTo ? forms::clRed : forms::clSkyBlue)
                << "rung " << level;
    }
    void ActivateByPlayer(QWidget& window) {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
    }
};

TEST_F(GameFlow, StartsAtLevelOneWithOnlyTheMainWindowOpen) {
    Start();
    EXPECT_TRUE(Form1().isVisible());
    for (QWidget* window :
         {static_cast<QWidget*>(Program->Form2.get()), static_cast<QWidget*>(Program->Form3.get()),
          static_cast<QWidget*>(Program->Form4.get()), static_cast<QWidget*>(Program->Form6.get()),
          static_cast<QWidget*>(Program->Form7.get())})
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    EXPECT_EQ(Form1().Label29->text(), "Q1");
    EXPECT_EQ(Form1().Level, 1);
    EXPECT_FALSE(Form1().Finished);
    EXPECT_EQ(Form1().Label2->text(), "60");
    EXPECT_EQ(Form1().Label5->y(), 256);
    ExpectRungs(0);
    EXPECT_TRUE(testing_support::ErrorBoxTexts().isEmpty());
}

TEST_F(GameFlow, FifteenRightAnswersWinAndFreezeTheGame) {
    Start();
    for (int level = 1; level <= 14; ++level) {
        AnswerRight();
        EXPECT_EQ(Form1().Label29->text().toStdString(), "Q" + std::to_string(level + 1));
        EXPECT_EQ(Form1().Label5->y(), 256 - 16 * level);
    }
    EXPECT_EQ(Form1().Label5->y(), 32);
    AnswerRight();
    EXPECT_TRUE(Program->Form3->isVisible());
    EXPECT_FALSE(Program->Form2->isVisible());
    EXPECT_TRUE(Form1().Finished);
    EXPECT_EQ(Form1().Level, 16);
    ExpectRungs(15);
    EXPECT_EQ(Form1().Label29->text(), "Q15");
    EXPECT_EQ(Form1().Label5->y(), 32);

    const QString caption = Form1().Button1->text();
    for (int slot = 1; slot <= 4; ++slot)
        ClickAnswer(slot);
    EXPECT_EQ(Form1().Level, 16);
    EXPECT_EQ(Form1().Button1->text(), caption);
}

TEST_F(GameFlow, WrongAnswerShowsTheLossAndTheCorrectAnswerInFront) {
    Start();
    AnswerRight();
    AnswerRight();
    AnswerWrong();
    EXPECT_TRUE(Program->Form2->isVisible());
    EXPECT_TRUE(Program->Form7->isVisible());
    EXPECT_EQ(Program->Form7->Label1->text(), "A3");
    EXPECT_TRUE(Form1().Finished);
    EXPECT_EQ(Form1().Level, 3);
    ExpectRungs(2);
    EXPECT_EQ(Form1().Label29->text(), "Q3");

    AnswerRight();
    EXPECT_EQ(Form1().Level, 3);
    ExpectRungs(2);
}

TEST_F(GameFlow, NewGameStartsOverWithoutClosingNotices) {
    Start();
    AnswerRight();
    AnswerWrong();
    WriteFile("base.txt", testing_support::BaseWithOneRecordPerLevel("N"));
    Form1().N1->trigger();
    EXPECT_FALSE(Form1().Finished);
    EXPECT_EQ(Form1().Level, 1);
    EXPECT_EQ(Form1().Label29->text(), "N1");
    EXPECT_EQ(Form1().Label2->text(), "60");
    EXPECT_EQ(Form1().Label5->y(), 256);
    ExpectRungs(0);
    EXPECT_TRUE(Program->Form2->isVisible());
    EXPECT_TRUE(Program->Form7->isVisible());

    // The notice left open names the answer of the question it was opened for until the player
    // comes back to it from another window of the program.
    EXPECT_EQ(Program->Form7->Label1->text(), "A2");
    ActivateByPlayer(*Program->Form7);
    EXPECT_EQ(Program->Form7->Label1->text(), "A2");
    ActivateByPlayer(Form1());
    ActivateByPlayer(*Program->Form7);
    EXPECT_EQ(Program->Form7->Label1->text(), "A1");
}

TEST_F(GameFlow, AnswersAreComparedByteForByte) {
    std::string base;
    for (int level = 1; level <= 15; ++level) {
        const std::string n = std::to_string(level);
        base += level == 1 ? "Q1\r\nSame\r\nSame\r\nsame\r\nSame \r\n1\r\n" : RecordText("Q" + n, "A" + n, n);
    }
    WriteFile("base.txt", base);
    Start();
    int right = 0;
    for (int slot = 1; slot <= 4; ++slot)
        right += Form1().IsRightAnswer(slot);
    EXPECT_EQ(right, 2);
}

TEST_F(GameFlow, FileTextsAreShownAsTheyStand) {
    std::string base;
    for (int level = 1; level <= 15; ++level) {
        const std::string n = std::to_string(level);
        base +=
            RecordText(level == 1 ? "<b>Tom</b> & \xC4\xE6\xE5\xF0\xF0\xE8" : "Q" + n, "Salt & pepper", n);
    }
    WriteFile("base.txt", base);
    Start();
    EXPECT_EQ(Form1().Label29->textFormat(), Qt::PlainText);
    EXPECT_EQ(Form1().Label29->text(), QStringLiteral("<b>Tom</b> & Джерри"));
    QStringList captions;
    for (int slot = 1; slot <= 4; ++slot)
        captions << Form1().AnswerButton(slot)->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Salt && pepper")));
}

TEST_F(GameFlow, UnreadableBaseAtStartUpLeavesThePlaceholders) {
    std::filesystem::remove("base.txt");
    std::filesystem::create_directory("base.txt");
    Start();
    EXPECT_EQ(testing_support::ErrorBoxTexts(), QStringList{"I/O error 21."});
    EXPECT_TRUE(Form1().isVisible());
    EXPECT_EQ(Form1().Label29->text(), "Label29");
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(Form1().AnswerButton(slot)->text(), QString::number(slot));
    EXPECT_EQ(Form1().Level, 1);
    EXPECT_FALSE(Form1().Finished);
}

TEST_F(GameFlow, FailedNewGameKeepsTheQuestionOnTheScreen) {
    Start();
    AnswerRight();
    AnswerRight();
    Form1().Button8->setEnabled(false);
    Form1().Timer1Timer();
    std::filesystem::remove("base.txt");
    Form1().N1->trigger();
    EXPECT_EQ(testing_support::ErrorBoxTexts(), QStringList{"File not found."});
    EXPECT_EQ(Form1().Level, 1);
    EXPECT_FALSE(Form1().Finished);
    ExpectRungs(0);
    EXPECT_TRUE(Form1().Button8->isEnabled());
    EXPECT_EQ(Form1().Label29->text(), "Q3");
    EXPECT_EQ(Form1().Label5->y(), 256 - 32);
    EXPECT_EQ(Form1().Label2->text(), "59");
}

TEST_F(GameFlow, RandomGeneratorIsSeededOncePerRun) {
    struct CountingSource : testing_support::ScriptedRandomSource {
        void Randomize() override { ++*Seeds; }
        int* Seeds = nullptr;
    };
    int seeds = 0;
    auto random = std::make_unique<CountingSource>();
    random->Seeds = &seeds;
    Program = game::StartUp(std::move(random));
    Form1().N1->trigger();
    Form1().N1->trigger();
    EXPECT_EQ(seeds, 1);
}

TEST_F(GameFlow, RungTurnsRedOnTheScreen) {
    Start();
    AnswerRight();
    const QImage client = Form1().Client->grab().toImage();
    const QRect rung = Form1().Rung(1)->geometry();
    int redPixels = 0;
    for (int y = rung.top(); y <= rung.bottom(); ++y)
        for (int x = rung.left(); x <= rung.right(); ++x) {
            const QColor pixel = client.pixelColor(x, y);
            redPixels += pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120;
        }
    EXPECT_GT(redPixels, 5);
}

} // namespace
