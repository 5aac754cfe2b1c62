#include "screen_reader_log.h"
#include "trainer_fixture.h"

#include "forms/colors.h"

#include <QAccessible>

namespace testing_support {
namespace {

using TrainerWindow = TrainerTest;

// The window has its caption, its designed place on the screen, a 666 × 470 client area and no menu bar.
TEST_F(TrainerWindow, HasItsCaptionPlaceAndClientArea) {
    Start();

    EXPECT_EQ(Window().objectName(), "TrainerWindow");
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Лумерка (тренажер)"));
    EXPECT_EQ(Window().pos(), QPoint(196, 112));
    EXPECT_EQ(Window().Client->size(), QSize(666, 470));
    EXPECT_EQ(Window().menuWidget(), nullptr);
    EXPECT_TRUE(Window().windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// Every control of fixed size stands at its designed place with its designed size.
TEST_F(TrainerWindow, ControlsOfFixedSizeStandAtTheirPlaces) {
    Start();
    const std::pair<const char*, QRect> places[] = {
        {"Background", {0, 0, 666, 470}},       {"QuestionLabel", {32, 291, 625, 62}},
        {"LogBox", {8, 8, 521, 265}},           {"AnswerButton1", {32, 352, 297, 49}},
        {"AnswerButton3", {336, 352, 297, 49}}, {"AnswerButton4", {336, 408, 297, 49}},
        {"AnswerButton2", {32, 408, 297, 49}},
    };
    for (const auto& [name, place] : places) {
        const auto* control = Window().findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
}

// Labels that take the size of their text keep their designed edge: the headings their left edges, the
// "Не верно" heading and both counters the right edge x = 588, the rungs x = 630, one rung every 16 rows.
TEST_F(TrainerWindow, LabelsKeepTheirDesignedEdges) {
    Start();
    struct Edge {
        const char* Name;
        int Left, Right, Top;
    };
    const Edge edges[] = {
        {"QuestionHeading", 32, -1, 272},  {"LadderHeading", 536, -1, 24}, {"FirstTryHeading", 556, -1, 96},
        {"FirstTryCounter", -1, 588, 112}, {"RetryHeading", -1, 588, 128}, {"RetryCounter", -1, 588, 144},
    };
    for (const Edge& e : edges) {
        const auto* label = Window().findChild<forms::Label*>(e.Name);
        ASSERT_NE(label, nullptr) << e.Name;
        EXPECT_EQ(label->y(), e.Top) << e.Name;
        if (e.Left >= 0)
            EXPECT_EQ(label->x(), e.Left) << e.Name;
        else
            EXPECT_EQ(label->x() + label->width(), e.Right) << e.Name;
    }
    for (int level = 1; level <= 15; ++level) {
        const forms::Label* rung = Window().Rung(level);
        EXPECT_EQ(rung->x() + rung->width(), 630) << level;
        EXPECT_EQ(rung->y(), 256 - 16 * (level - 1)) << level;
        EXPECT_EQ(rung->text(), QString::number(level));
    }
}

// A count of ten or more grows to the left: its last digit stays at x = 588.
TEST_F(TrainerWindow, CountersGrowToTheLeft) {
    Start();
    const int oneDigitWidth = Window().FirstTryCounter->width();
    for (int i = 0; i < 20; ++i) {
        if (i % 2 == 1)
            AnswerWrong();
        AnswerRight();
    }

    for (const forms::Label* counter : {Window().FirstTryCounter, Window().RetryCounter}) {
        EXPECT_EQ(counter->text(), "10") << counter->objectName().toStdString();
        EXPECT_EQ(counter->x() + counter->width(), 588) << counter->objectName().toStdString();
        EXPECT_GT(counter->width(), oneDigitWidth) << counter->objectName().toStdString();
    }
}

// Each control has its designed font and colour; the log box uses the window's font on the window colour.
TEST_F(TrainerWindow, ControlsHaveTheirFontsAndColours) {
    Start();
    struct Look {
        const char* Name;
        int PixelSize;
        bool Bold;
        QColor Color;
    };
    const Look looks[] = {
        {"QuestionLabel", 13, true, forms::clAqua},     {"QuestionHeading", 16, true, forms::clAqua},
        {"LadderHeading", 13, true, forms::clGreen},    {"FirstTryHeading", 11, false, forms::clBlack},
        {"FirstTryCounter", 11, false, forms::clGreen}, {"RetryHeading", 11, false, forms::clBlack},
        {"RetryCounter", 11, false, forms::clMaroon},   {"Rung1", 11, true, forms::clSkyBlue},
        {"Rung15", 11, true, forms::clSkyBlue},
    };
    for (const Look& look : looks) {
        const auto* label = Window().findChild<QLabel*>(look.Name);
        ASSERT_NE(label, nullptr) << look.Name;
        EXPECT_EQ(label->font().pixelSize(), look.PixelSize) << look.Name;
        EXPECT_EQ(label->font().bold(), look.Bold) << look.Name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), look.Color) << look.Name;
    }
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(Window().AnswerButton(slot)->font().pixelSize(), 11);
        EXPECT_TRUE(Window().AnswerButton(slot)->font().bold());
    }
    EXPECT_EQ(Window().LogBox->font().pixelSize(), 11);
    EXPECT_FALSE(Window().LogBox->font().bold());
    EXPECT_EQ(Window().LogBox->palette().color(QPalette::Base), forms::clWindow);
    EXPECT_EQ(Window().LogBox->palette().color(QPalette::Text), forms::clBlack);
}

// Controls are made in their designed order, which is also the order they are painted in: the picture
// first, the buttons and the log box over every label.
TEST_F(TrainerWindow, ControlsArePaintedInTheirCreationOrder) {
    Start();
    QStringList order;
    for (const QObject* child : Window().Client->children())
        if (child->isWidgetType())
            order.append(child->objectName());

    QStringList expected{"Background"};
    for (int level = 1; level <= 14; ++level)
        expected.append("Rung" + QString::number(level));
    expected << "QuestionLabel"
             << "Rung15"
             << "QuestionHeading"
             << "LadderHeading"
             << "FirstTryHeading"
             << "FirstTryCounter"
             << "RetryHeading"
             << "RetryCounter"
             << "AnswerButton1"
             << "AnswerButton3"
             << "AnswerButton4"
             << "AnswerButton2"
             << "LogBox";
    EXPECT_EQ(order, expected);
}

// Tab runs over the answer buttons clockwise from the top left, then to the log box and from there back
// to the first button; nothing else takes the focus.
TEST_F(TrainerWindow, TabOrderRunsClockwiseThenToTheLog) {
    Start();
    QStringList order;
    QWidget* widget = Window().AnswerButton(1);
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->window() == &Window())
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != Window().AnswerButton(1));

    EXPECT_EQ(order,
              (QStringList{"AnswerButton1", "AnswerButton3", "AnswerButton4", "AnswerButton2", "LogBox"}));

    Window().LogBox->setFocus();
    QTest::keyClick(Window().LogBox, Qt::Key_Tab);
    EXPECT_EQ(Window().focusWidget(), Window().AnswerButton(1));
    EXPECT_EQ(LogText(), "");
}

// An opaque rung stands on a button-face box; the counters and the question are drawn over the picture.
TEST_F(TrainerWindow, RungsAreOpaqueAndTheOtherLabelsTransparent) {
    Start();
    const QImage window = Window().Client->grab().toImage();
    const QImage picture = Window().Background->grab().toImage();

    const QPoint rungCorner = Window().Rung(1)->geometry().topLeft();
    EXPECT_EQ(window.pixelColor(rungCorner), forms::clBtnFace);
    for (const QWidget* label :
         {static_cast<QWidget*>(Window().FirstTryCounter), static_cast<QWidget*>(Window().RetryHeading),
          static_cast<QWidget*>(Window().QuestionLabel)}) {
        const QPoint corner = label->geometry().topLeft();
        EXPECT_EQ(window.pixelColor(corner), picture.pixelColor(corner)) << label->objectName().toStdString();
    }
    EXPECT_NE(picture.pixelColor(rungCorner), forms::clBtnFace);
}

// Resized, the window stretches the picture over the whole client area and leaves every control where
// it was; made smaller, it cuts off what lies beyond its edge.
TEST_F(TrainerWindow, ResizingStretchesOnlyThePicture) {
    Start();
    for (const QSize size : {QSize(1000, 800), QSize(400, 300)}) {
        Window().resize(size);
        EXPECT_EQ(Window().Background->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(Window().LogBox->geometry(), QRect(8, 8, 521, 265));
        EXPECT_EQ(Window().AnswerButton(4)->geometry(), QRect(336, 408, 297, 49));
        EXPECT_EQ(Window().QuestionLabel->geometry(), QRect(32, 291, 625, 62));
        EXPECT_EQ(Window().FirstTryCounter->x() + Window().FirstTryCounter->width(), 588);
    }
}

using TrainerKeyboardAndReader = TrainerTest;

// Enter presses the focused answer button; the correct-answer notice then keeps Enter on its "Ok".
TEST_F(TrainerKeyboardAndReader, EnterAnswersAndClosesTheNotice) {
    Start();
    QApplication::setActiveWindow(&Window());
    QPushButton* wrong = Window().AnswerButton(WrongSlot());
    wrong->setFocus(Qt::TabFocusReason);
    QTest::keyClick(wrong, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(CorrectAnswerNotice().isVisible());
    QApplication::setActiveWindow(&CorrectAnswerNotice());
    QTest::keyClick(&CorrectAnswerNotice(), Qt::Key_Return);
    EXPECT_FALSE(CorrectAnswerNotice().isVisible());

    QApplication::setActiveWindow(&Window());
    QPushButton* right = Window().AnswerButton(RightSlot());
    right->setFocus(Qt::TabFocusReason);
    QTest::keyClick(right, Qt::Key_Return);
    EXPECT_EQ(Window().Level, 2);
}

// The log and the counters are read by their meaning; the headings the counters repeat are left out.
TEST_F(TrainerKeyboardAndReader, LogAndCountersAreReadByTheirMeaning) {
    Start();
    const auto spoken = [](QObject* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(spoken(Window().LogBox), "Журнал ответов");
    AnswerWrong();
    AnswerRight();
    AnswerRight();
    EXPECT_EQ(spoken(Window().FirstTryCounter), "Верно с первой попытки: 1");
    EXPECT_EQ(spoken(Window().RetryCounter), "Верно после ошибки: 1");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Window().FirstTryHeading)->state().invisible);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Window().RetryHeading)->state().invisible);
    EXPECT_EQ(Window().FirstTryCounter->text(), "1");
}

// A right answer is heard as its log line and the raised counter, then the next question with the
// focused answer; the first question is said when the window opens.
TEST_F(TrainerKeyboardAndReader, TheLogCountersAndQuestionsAreSaidAsTheyChange) {
    ScreenReaderLog heard;
    Start();
    QApplication::setActiveWindow(&Window());
    EXPECT_EQ(heard.Announcements(), QStringList{"Вопрос: Q1 " + Window().AnswerButton(1)->text()});

    AnswerWrong();
    // The notice's activation lands; the player comes back and hears the question again.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&Window());
    EXPECT_EQ(heard.Announcements(2).size(), 2);
    heard.Clear();
    QPushButton* right = Window().AnswerButton(RightSlot());
    right->setFocus(Qt::TabFocusReason);
    QTest::keyClick(right, Qt::Key_Return);
    ASSERT_EQ(LogLines().size(), 1);
    EXPECT_EQ(heard.Announcements(),
              QStringList{LogLines().last() + " Верно после ошибки: 1 Вопрос: Q2 " + right->text()});
}

} // namespace
} // namespace testing_support
