#include "forms/colors.h"
#include "forms/error_box.h"
#include "game_fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;
using testing_support::RecordText;
using testing_support::WriteFile;

class GameFlow : public GameTest {
protected:
    void ExpectRungs(int redUpTo) {
        for (int level = 1; level <= 15; ++level)
            EXPECT_EQ(Window().Rung(level)->FontColor(), level <= redUpTo ? forms::clRed : forms::clSkyBlue)
                << "rung " << level;
    }
    void ActivateByPlayer(QWidget& window) {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
    }
};

TEST_F(GameFlow, StartsAtLevelOneWithOnlyTheMainWindowOpen) {
    Start();
    EXPECT_TRUE(Window().isVisible());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(window == &Window() || !window->isVisible()) << window->objectName().toStdString();
    EXPECT_EQ(Window().QuestionLabel->text(), "Q1");
    EXPECT_EQ(Window().Level, 1);
    EXPECT_FALSE(Window().Finished);
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "60");
    EXPECT_EQ(Window().LevelMarker->y(), 256);
    ExpectRungs(0);
    EXPECT_TRUE(testing_support::ErrorBoxTexts().isEmpty());
}

TEST_F(GameFlow, FifteenRightAnswersWinAndFreezeTheGame) {
    Start();
    for (int level = 1; level <= 14; ++level) {
        AnswerRight();
        EXPECT_EQ(Window().QuestionLabel->text().toStdString(), "Q" + std::to_string(level + 1));
        EXPECT_EQ(Window().LevelMarker->y(), 256 - 16 * level);
    }
    EXPECT_EQ(Window().LevelMarker->y(), 32);
    AnswerRight();
    EXPECT_TRUE(Program->WinNotice().isVisible());
    EXPECT_FALSE(Program->LossNotice().isVisible());
    EXPECT_TRUE(Window().Finished);
    EXPECT_EQ(Window().Level, 16);
    ExpectRungs(15);
    EXPECT_EQ(Window().QuestionLabel->text(), "Q15");
    EXPECT_EQ(Window().LevelMarker->y(), 32);

    const QString caption = Window().AnswerButton(1)->text();
    for (int slot = 1; slot <= 4; ++slot)
        ClickAnswer(slot);
    EXPECT_EQ(Window().Level, 16);
    EXPECT_EQ(Window().AnswerButton(1)->text(), caption);
}

TEST_F(GameFlow, WrongAnswerShowsTheLossAndTheCorrectAnswerInFront) {
    Start();
    AnswerRight();
    AnswerRight();
    AnswerWrong();
    EXPECT_TRUE(Program->LossNotice().isVisible());
    EXPECT_TRUE(Program->CorrectAnswerNotice().isVisible());
    EXPECT_EQ(Program->CorrectAnswerNotice().AnswerLabel->text(), "A3");
    EXPECT_TRUE(Window().Finished);
    EXPECT_EQ(Window().Level, 3);
    ExpectRungs(2);
    EXPECT_EQ(Window().QuestionLabel->text(), "Q3");

    AnswerRight();
    EXPECT_EQ(Window().Level, 3);
    ExpectRungs(2);
}

TEST_F(GameFlow, NewGameStartsOverWithoutClosingNotices) {
    Start();
    AnswerRight();
    AnswerWrong();
    WriteFile("base.txt", testing_support::BaseWithOneRecordPerLevel("N"));
    Window().NewGameAction->trigger();
    EXPECT_FALSE(Window().Finished);
    EXPECT_EQ(Window().Level, 1);
    EXPECT_EQ(Window().QuestionLabel->text(), "N1");
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "60");
    EXPECT_EQ(Window().LevelMarker->y(), 256);
    ExpectRungs(0);
    EXPECT_TRUE(Program->LossNotice().isVisible());
    EXPECT_TRUE(Program->CorrectAnswerNotice().isVisible());

    // The notice left open names the answer of the question it was opened for until the player
    // comes back to it from another window of the program.
    EXPECT_EQ(Program->CorrectAnswerNotice().AnswerLabel->text(), "A2");
    ActivateByPlayer(Program->CorrectAnswerNotice());
    EXPECT_EQ(Program->CorrectAnswerNotice().AnswerLabel->text(), "A2");
    ActivateByPlayer(Window());
    ActivateByPlayer(Program->CorrectAnswerNotice());
    EXPECT_EQ(Program->CorrectAnswerNotice().AnswerLabel->text(), "A1");
}

// The player minimised the notices of the last loss; the next loss must show them, not leave them on
// the task bar.
TEST_F(GameFlow, MinimisedNoticesComeBackWhenTheNextGameIsLost) {
    Start();
    AnswerWrong();
    Program->LossNotice().showMinimized();
    Program->CorrectAnswerNotice().showMinimized();
    ASSERT_TRUE(Program->LossNotice().isMinimized());
    Window().NewGameAction->trigger();
    AnswerWrong();
    for (QWidget* notice : {static_cast<QWidget*>(&Program->LossNotice()),
                            static_cast<QWidget*>(&Program->CorrectAnswerNotice())}) {
        EXPECT_FALSE(notice->isMinimized()) << notice->objectName().toStdString();
        EXPECT_TRUE(notice->isVisible()) << notice->objectName().toStdString();
    }
    EXPECT_TRUE(Program->CorrectAnswerNotice().windowState() & Qt::WindowActive);
    QTRY_COMPARE(QApplication::activeWindow(), &Program->CorrectAnswerNotice());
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
        right += Window().IsRightAnswer(slot);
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
    EXPECT_EQ(Window().QuestionLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(Window().QuestionLabel->text(), QStringLiteral("<b>Tom</b> & Джерри"));
    QStringList captions;
    for (int slot = 1; slot <= 4; ++slot)
        captions << Window().AnswerButton(slot)->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Salt && pepper")));
}

TEST_F(GameFlow, UnreadableBaseAtStartUpLeavesThePlaceholders) {
    std::filesystem::remove("base.txt");
    std::filesystem::create_directory("base.txt");
    Start();
    EXPECT_EQ(testing_support::ErrorBoxTexts(), QStringList{"File access denied."});
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().QuestionLabel->text(), "Label29");
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(Window().AnswerButton(slot)->text(), QString::number(slot));
    EXPECT_EQ(Window().Level, 1);
    EXPECT_TRUE(Window().Finished);
}

// With no base read there is no game: the clock running out, in the start-up's error box or after it,
// and the placeholder answers end nothing and count nothing; "Новая игра" starts one once there is a base.
TEST_F(GameFlow, WithoutABaseAtStartUpNoGameIsPlayedOrCounted) {
    std::filesystem::remove("base.txt");
    forms::SetErrorBoxRecorder([](const QString& text) {
        testing_support::ErrorBoxTexts().append(text);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<game::GameWindow*>(window))
                for (int tick = 0; tick <= 60; ++tick)
                    main->CountdownTick();
    });
    Start();
    testing_support::RecordErrorBoxes();
    EXPECT_EQ(testing_support::ErrorBoxTexts(), QStringList{"File not found."});
    for (int tick = 0; tick <= 60; ++tick)
        Window().CountdownTick();
    for (int slot = 1; slot <= 4; ++slot)
        ClickAnswer(slot);
    EXPECT_FALSE(Program->LossNotice().isVisible());
    EXPECT_FALSE(Program->WinNotice().isVisible());
    EXPECT_EQ(testing_support::ReadFile("stat.txt").substr(0, 6), "0\r\n0\r\n");
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "60");

    testing_support::WriteFile("base.txt", testing_support::BaseWithOneRecordPerLevel());
    Window().NewGameAction->trigger();
    EXPECT_FALSE(Window().Finished);
    EXPECT_EQ(Window().QuestionLabel->text(), "Q1");
    AnswerWrong();
    EXPECT_TRUE(Program->LossNotice().isVisible());
    EXPECT_EQ(testing_support::ReadFile("stat.txt").substr(0, 6), "1\r\n0\r\n");
}

TEST_F(GameFlow, FailedNewGameKeepsTheQuestionOnTheScreen) {
    Start();
    AnswerRight();
    AnswerRight();
    Window().FiftyFiftyButton->setEnabled(false);
    Window().CountdownTick();
    std::filesystem::remove("base.txt");
    Window().NewGameAction->trigger();
    EXPECT_EQ(testing_support::ErrorBoxTexts(), QStringList{"File not found."});
    EXPECT_EQ(Window().Level, 1);
    EXPECT_FALSE(Window().Finished);
    ExpectRungs(0);
    EXPECT_TRUE(Window().FiftyFiftyButton->isEnabled());
    EXPECT_EQ(Window().QuestionLabel->text(), "Q3");
    EXPECT_EQ(Window().LevelMarker->y(), 256 - 32);
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "59");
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
    Window().NewGameAction->trigger();
    Window().NewGameAction->trigger();
    EXPECT_EQ(seeds, 1);
}

TEST_F(GameFlow, RungTurnsRedOnTheScreen) {
    Start();
    AnswerRight();
    const QImage client = Window().Client->grab().toImage();
    const QRect rung = Window().Rung(1)->geometry();
    int redPixels = 0;
    for (int y = rung.top(); y <= rung.bottom(); ++y)
        for (int x = rung.left(); x <= rung.right(); ++x) {
            const QColor pixel = client.pixelColor(x, y);
            redPixels += pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120;
        }
    EXPECT_GT(redPixels, 5);
}

} // namespace
