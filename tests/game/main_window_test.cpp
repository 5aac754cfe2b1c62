#include "forms/colors.h"
#include "forms/jpeg_decoder.h"
#include "forms/picture.h"
#include "forms/stretched_image.h"
#include "game_fixture.h"

#include <QFile>
#include <QFontInfo>
#include <QMenuBar>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;

class MainWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start();
    }
    QWidget* Control(const char* name) { return Window().findChild<QWidget*>(QString::fromLatin1(name)); }
};

struct Place {
    const char* Name;
    QRect Geometry;
};

TEST_F(MainWindow, FixedControlsStandAtTheirDesignedPlaces) {
    const Place places[] = {
        {"HintFrame", {160, 16, 329, 57}},
        {"QuestionLabel", {32, 291, 625, 62}},
        {"AnswerButton1", {32, 352, 297, 49}},
        {"AnswerButton3", {336, 352, 297, 49}},
        {"AnswerButton4", {336, 408, 297, 49}},
        {"AnswerButton2", {32, 408, 297, 49}},
        {"SecondSeventyFiveButton", {328, 40, 75, 25}},
        {"HundredPercentButton", {408, 40, 75, 25}},
        {"FiftyFiftyButton", {168, 40, 75, 25}},
        {"FirstSeventyFiveButton", {248, 40, 75, 25}},
    };
    for (const Place& place : places) {
        QWidget* control = Control(place.Name);
        ASSERT_NE(control, nullptr) << place.Name;
        EXPECT_EQ(control->geometry(), place.Geometry) << place.Name;
    }
    EXPECT_EQ(Window().Client->size(), QSize(666, 466));
    EXPECT_EQ(Window().Background->geometry(), QRect(0, 0, 666, 466));
    EXPECT_EQ(Window().windowTitle(), "Лумерка");
}

TEST_F(MainWindow, LabelsKeepTheirDesignedEdgesFontsAndColours) {
    struct LabelCase {
        const char* Name;
        int Left;
        int Top;
        int PixelHeight;
        bool Bold;
        QColor Color;
    };
    const LabelCase labels[] = {
        {"SecondsBeforeLabel", 496, 275, 11, true, forms::clAqua},
        {"SecondsLeftLabel", 552, 275, 11, true, forms::clAqua},
        {"SecondsAfterLabel", 568, 275, 11, true, forms::clAqua},
        {"LevelMarker", 603, 256, 11, true, forms::clLime},
        {"HintRuleLabel", 184, 24, 11, false, forms::clMaroon},
        {"QuestionHeading", 32, 272, 16, true, forms::clAqua},
        {"LadderHeading", 536, 24, 13, true, forms::clGreen},
    };
    for (const LabelCase& c : labels) {
        auto* label = Window().findChild<forms::Label*>(QString::fromLatin1(c.Name));
        ASSERT_NE(label, nullptr) << c.Name;
        EXPECT_EQ(label->pos(), QPoint(c.Left, c.Top)) << c.Name;
        EXPECT_EQ(label->height(), c.PixelHeight + c.PixelHeight / 4) << c.Name;
        EXPECT_EQ(label->font().pixelSize(), c.PixelHeight) << c.Name;
        EXPECT_EQ(label->font().bold(), c.Bold) << c.Name;
        EXPECT_EQ(label->FontColor(), c.Color) << c.Name;
        EXPECT_FALSE(label->autoFillBackground()) << c.Name;
    }
    EXPECT_EQ(Window().HintRuleLabel->text(), "можно использовать одну подсказку  только один раз");
    EXPECT_EQ(QFontInfo(Window().QuestionLabel->font()).family(), "Liberation Sans");
}

TEST_F(MainWindow, LadderRungsEndOnOneRightEdgeOverButtonFace) {
    for (int level = 1; level <= 15; ++level) {
        forms::Label* rung = Window().Rung(level);
        EXPECT_EQ(rung->objectName().toStdString(), "Rung" + std::to_string(level));
        EXPECT_EQ(rung->text().toStdString(), std::to_string(level));
        EXPECT_EQ(rung->geometry().right() + 1, 630) << "rung " << level;
        EXPECT_EQ(rung->height(), 13) << "rung " << level;
        EXPECT_EQ(rung->y(), 256 - 16 * (level - 1)) << "rung " << level;
        EXPECT_TRUE(rung->autoFillBackground());
        EXPECT_EQ(rung->FontColor(), forms::clSkyBlue);
    }
    EXPECT_EQ(Window().Rung(0), nullptr);
    EXPECT_EQ(Window().Rung(16), nullptr);
}

TEST_F(MainWindow, MenuHoldsTheTwoCommands) {
    const QList<QAction*> actions = Window().menuBar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Новая игра");
    EXPECT_EQ(actions[1]->text(), "?");
    EXPECT_EQ(actions[0]->menu(), nullptr);
}

TEST_F(MainWindow, TabOrderRunsClockwiseOverTheAnswersThenOverTheHints) {
    const char* order[] = {"AnswerButton1",    "AnswerButton3",           "AnswerButton4",
                           "AnswerButton2",    "SecondSeventyFiveButton", "HundredPercentButton",
                           "FiftyFiftyButton", "FirstSeventyFiveButton"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = Control(order[i])->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName().toStdString(), order[i + 1]);
    }
}

TEST_F(MainWindow, PictureFollowsTheClientAreaAndControlsKeepTheirPlaces) {
    Window().resize(1000, 800);
    QApplication::processEvents();
    EXPECT_EQ(Window().Background->geometry(), Window().Client->rect());
    EXPECT_GT(Window().Client->width(), 666);
    EXPECT_EQ(Window().AnswerButton(4)->geometry(), QRect(336, 408, 297, 49));
    EXPECT_EQ(Window().Rung(15)->geometry().right() + 1, 630);
}

double MeanBrightness(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// The game's photograph is the trainer's with a band darkened behind the question.
TEST_F(MainWindow, BackgroundIsThePhotographWithTheDarkenedBand) {
    Window().Background->grab();
    const QImage picture = Window().Background->ScaledPicture().toImage();
    ASSERT_EQ(picture.size(), QSize(666, 466));
    QFile file(QStringLiteral(LUMERKA_SOURCE_DIR "/assets/trainer-background.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage plain = forms::Stretched(forms::DecodeJpeg(file.readAll(), picture.size()), picture.size());
    // The band and a strip above it, in the photograph's 1280 x 1024 pixels, without the rows that the
    // stretching blends with their neighbours.
    const QTransform toWindow = QTransform::fromScale(666.0 / 1280, 466.0 / 1024);
    const QRect band = toWindow.mapRect(QRect(40, 610, 1200, 140)).adjusted(0, 2, 0, -2);
    const QRect above = toWindow.mapRect(QRect(40, 400, 1200, 140)).adjusted(0, 2, 0, -2);
    EXPECT_NEAR(MeanBrightness(picture, band) / MeanBrightness(plain, band), 0.63, 0.02);
    EXPECT_NEAR(MeanBrightness(picture, above) / MeanBrightness(plain, above), 1.0, 0.01);
}

TEST_F(MainWindow, CorrectAnswerNoticeClosesByOkEnterAndEsc) {
    quiz::CorrectAnswerNotice& notice = Program->CorrectAnswerNotice();
    EXPECT_EQ(notice.windowTitle(), "Правильный ответ:");
    EXPECT_TRUE(notice.OkButton->isDefault());
    for (int key : {0, int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        forms::ShowForm(notice);
        ASSERT_TRUE(notice.isVisible());
        if (key == 0)
            QTest::mouseClick(notice.OkButton, Qt::LeftButton);
        else
            QTest::keyClick(&notice, static_cast<Qt::Key>(key));
        EXPECT_FALSE(notice.isVisible()) << "key " << key;
    }
}

TEST_F(MainWindow, LongCorrectAnswerIsCutAndTheNoticeKeepsItsSize) {
    Window().CorrectAnswer = std::string(200, 'W');
    quiz::CorrectAnswerNotice& notice = Program->CorrectAnswerNotice();
    const QSize size = notice.size();
    forms::ShowForm(notice);
    EXPECT_GT(notice.AnswerLabel->geometry().right(), notice.width());
    EXPECT_EQ(notice.size(), size);
}

} // namespace
