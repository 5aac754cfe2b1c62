#include "rendering.h"
#include "trainer_fixture.h"

#include <QStyle>

#include <gtest/gtest.h>

namespace testing_support {
namespace {

class TrainerPalette : public TrainerTest {
protected:
    void TearDown() override {
        TrainerTest::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    // A practice with a line in the log and a wrong answer's notice open.
    void StartWithALogLine() {
        Start();
        AnswerRight();
        AnswerWrong();
    }
};

TEST_F(TrainerPalette, TheDefaultPaletteDrawsTheWindowAsDesigned) {
    StartWithALogLine();
    EXPECT_EQ(DiffersFromKeptRendering(Window(), "trainer-window").toStdString(), "");
}

// Under a dark desktop the log, the answers and the correct-answer notice are readable.
TEST_F(TrainerPalette, DarkPalettesKeepTheLogAndAnswersReadable) {
    for (const QPalette& desktop : {AdwaitaDark(), Qt6ctDarker()}) {
        QApplication::setPalette(desktop);
        StartWithALogLine();
        const auto contrastOf = [](QWidget* control, QRect region) {
            return TextContrast(control->grab().toImage().convertToFormat(QImage::Format_RGB32), region);
        };
        QWidget* log = Window().LogBox->viewport();
        EXPECT_GE(contrastOf(log, QRect(0, 0, log->width(), 16)), 4.5);
        for (int slot = 1; slot <= 4; ++slot) {
            QPushButton* answer = Window().AnswerButton(slot);
            EXPECT_GE(contrastOf(answer, answer->rect().adjusted(4, 4, -4, -4)), 4.5) << slot;
        }
        EXPECT_GE(contrastOf(&CorrectAnswerNotice(), CorrectAnswerNotice().AnswerLabel->geometry()), 4.5);
        Program.reset();
    }
}

} // namespace
} // namespace testing_support
