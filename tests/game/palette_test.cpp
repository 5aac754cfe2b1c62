#include "game_fixture.h"
#include "rendering.h"

#include <QMenuBar>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;

// The windows in the desktop's colours where the design names the system's, and in their own where it
// fixes them.
class GamePalette : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // A game with every window opened: a 75% hint, a wrong answer, a win, the statistics.
    void StartAndOpenEveryWindow() {
        Start();
        Window().Countdown->Timer->stop();
        Click(Window().FirstSeventyFiveButton);
        AnswerWrong();
        forms::ShowForm(Program->WinNotice());
        Window().StatisticsAction->trigger();
    }

    struct Shown {
        QWidget* Window;
        const char* Name;
    };
    QString NameOf(QWidget* window) {
        for (const Shown& shown : EveryWindow())
            if (shown.Window == window)
                return QString::fromLatin1(shown.Name);
        return {};
    }
    std::vector<Shown> EveryWindow() {
        return {{&Window(), "game-window"},
                {&Program->HintNotice(), "hint-notice"},
                {&Program->LossNotice(), "loss-notice"},
                {&Program->CorrectAnswerNotice(), "correct-answer-notice"},
                {&Program->WinNotice(), "win-notice"},
                {&Program->StatisticsWindow(), "statistics-window"}};
    }
};

// Qt's own default palette stands for a desktop without one: every window is drawn pixel for pixel as
// it was designed, in the classic system colours.
TEST_F(GamePalette, TheDefaultPaletteDrawsEveryWindowAsDesigned) {
    StartAndOpenEveryWindow();
    for (const Shown& shown : EveryWindow())
        EXPECT_EQ(testing_support::DiffersFromKeptRendering(*shown.Window, shown.Name).toStdString(), "")
            << shown.Name;
}

// Under a dark desktop every text in the desktop's colours is readable: the menu bar, the answer and
// hint buttons, the correct-answer notice and the statistics; the notices whose colours the design
// fixes are drawn as designed.
TEST_F(GamePalette, DarkPalettesKeepEveryTextReadable) {
    const struct {
        const char* Name;
        QPalette Palette;
    } desktops[] = {{"Adwaita-dark", testing_support::AdwaitaDark()},
                    {"qt6ct darker", testing_support::Qt6ctDarker()}};
    for (const auto& desktop : desktops) {
        QApplication::setPalette(desktop.Palette);
        StartAndOpenEveryWindow();
        const auto expectReadable = [&](QWidget* control, QRect region, const char* what) {
            const QImage drawing = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const double contrast = testing_support::TextContrast(drawing, region);
            EXPECT_GE(contrast, 4.5) << desktop.Name << ": " << what << " "
                                     << control->objectName().toStdString();
        };
        QMenuBar* bar = Window().menuBar();
        for (QAction* command : bar->actions())
            expectReadable(bar, bar->actionGeometry(command), "menu command");
        for (int slot = 1; slot <= 4; ++slot) {
            QPushButton* answer = Window().AnswerButton(slot);
            expectReadable(answer, answer->rect().adjusted(4, 4, -4, -4), "answer");
        }
        // The used hint too, drawn as the desktop draws what cannot be pressed.
        for (QPushButton* hint : {Window().FirstSeventyFiveButton, Window().SecondSeventyFiveButton,
                                  Window().HundredPercentButton, Window().FiftyFiftyButton})
            expectReadable(hint, hint->rect().adjusted(3, 3, -3, -3), "hint");
        quiz::CorrectAnswerNotice& notice = Program->CorrectAnswerNotice();
        expectReadable(&notice, notice.AnswerLabel->geometry(), "correct answer");
        expectReadable(notice.OkButton, notice.OkButton->rect().adjusted(4, 4, -4, -4), "Ok");
        game::StatisticsWindow& statistics = Program->StatisticsWindow();
        for (int line = 1; line <= 16; ++line) {
            expectReadable(&statistics, statistics.NameLabel(line)->geometry(), "statistics name");
            expectReadable(&statistics, statistics.ValueLabel(line)->geometry(), "statistics value");
        }
        for (QWidget* fixed :
             {static_cast<QWidget*>(&Program->HintNotice()), static_cast<QWidget*>(&Program->LossNotice()),
              static_cast<QWidget*>(&Program->WinNotice())}) {
            EXPECT_EQ(testing_support::DiffersFromKeptRendering(*fixed, NameOf(fixed)).toStdString(), "")
                << desktop.Name;
        }
        Program.reset();
    }
}

} // namespace
