#include "trainer_fixture.h"

#include "forms/colors.h"

namespace testing_support {
namespace {

using TrainerWindow = TrainerTest;

// The window has its caption, its designed place on the screen, a 666 × 470 client area and no menu bar.
TEST_F(TrainerWindow, HasItsCaptionPlaceAndClientArea) {
    Start();

    EXPECT_EQ(Form1().objectName(), "TForm1");
    EXPECT_EQ(Form1().windowTitle(), QStringLiteral("Лумерка (тренажер)"));
    EXPECT_EQ(Form1().pos(), QPoint(196, 112));
    EXPECT_EQ(Form1().Client->size(), QSize(666, 470));
    EXPECT_EQ(Form1().menuWidget(), nullptr);
    EXPECT_TRUE(Form1().windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// Every control of fixed size stands at its designed place with its designed size.
TEST_F(TrainerWindow, ControlsOfFixedSizeStandAtTheirPlaces) {
    Start();
    const std::pair<const char*, QRect> places[] = {
        {"Image1", {0, 0, 666, 470}},    {"Label29", {32, 291, 625, 62}},  {"Memo1", {8, 8, 521, 265}},
        {"Button1", {32, 352, 297, 49}}, {"Button3", {336, 352, 297, 49}}, {"Button4", {336, 408, 297, 49}},
        {"Button2", {32, 408, 297, 49}},
    };
    for (const auto& [name, place] : places) {
        const auto* control = Form1().findChild<QWidget*>(name);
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
        {"Label7", 32, -1, 272},  {"Label8", 536, -1, 24},  {"Label2", 556, -1, 96},
        {"Label3", -1, 588, 112}, {"Label4", -1, 588, 128}, {"Label5", -1, 588, 144},
    };
    for (const Edge& e : edges) {
        const auto* label = Form1().findChild<forms::Label*>(e.Name);
        ASSERT_NE(label, nullptr) << e.Name;
        EXPECT_EQ(label->y(), e.Top) << e.Name;
        if (e.Left >= 0)
            EXPECT_EQ(label->x(), e.Left) << e.Name;
        else
            EXPECT_EQ(label->x() + label->width(), e.Right) << e.Name;
    }
    for (int level = 1; level <= 15; ++level) {
        const forms::Label* rung = Form1().Rung(level);
        EXPECT_EQ(rung->x() + rung->width(), 630) << level;
        EXPECT_EQ(rung->y(), 256 - 16 * (level - 1)) << level;
        EXPECT_EQ(rung->text(), QString::number(level));
    }
}

// A count of ten or more grows to the left: its last digit stays at x = 588.
TEST_F(TrainerWindow, CountersGrowToTheLeft) {
    Start();
    const int oneDigitWidth = Form1().Label3->width();
    for (int i = 0; i < 20; ++i) {
        if (i % 2 == 1)
            AnswerWrong();
        AnswerRight();
    }

    for (const forms::Label* counter : {Form1().Label3, Form1().Label5}) {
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
        {"Label29", 13, true, forms::clAqua},   {"Label7", 16, true, forms::clAqua},
        {"Label8", 13, true, forms::clGreen},   {"Label2", 11, false, forms::clBlack},
        {"Label3", 11, false, forms::clGreen},  {"Label4", 11, false, forms::clBlack},
        {"Label5", 11, false, forms::clMaroon}, {"Label15", 11, true, forms::clSkyBlue},
        {"Label1", 11, true, forms::clSkyBlue},
    };
    for (const Look& look : looks) {
        const auto* label = Form1().findChild<QLabel*>(look.Name);
        ASSERT_NE(label, nullptr) << look.Name;
        EXPECT_EQ(label->font().pixelSize(), look.PixelSize) << look.Name;
        EXPECT_EQ(label->font().bold(), look.Bold) << look.Name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), look.Color) << look.Name;
    }
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(Form1().AnswerButton(slot)->font().pixelSize(), 11);
        EXPECT_TRUE(Form1().AnswerButton(slot)->font().bold());
    }
    EXPECT_EQ(Form1().Memo1->font().pixelSize(), 11);
    EXPECT_FALSE(Form1().Memo1->font().bold());
    EXPECT_EQ(Form1().Memo1->palette().color(QPalette::Base), forms::clWindow);
    EXPECT_EQ(Form1().Memo1->palette().color(QPalette::Text), forms::clBlack);
}

// Controls are made in their designed order, which is also the order they are painted in: the picture
// first, the buttons and the log box over every label.
TEST_F(TrainerWindow, ControlsArePaintedInTheirCreationOrder) {
    Start();
    QStringList order;
    for (const QObject* child : Form1().Client->children())
        if (child->isWidgetType())
            order.append(child->objectName());

    QStringList expected{"Image1"};
    for (int n = 15; n <= 28; ++n)
        expected.append("Label" + QString::number(n));
    expected << "Label29"
             << "Label1"
             << "Label7"
             << "Label8"
             << "Label2"
             << "Label3"
             << "Label4"
             << "Label5"
             << "Button1"
             << "Button3"
             << "Button4"
             << "Button2"
             << "Memo1";
    EXPECT_EQ(order, expected);
}

// Tab runs over the answer buttons clockwise from the top left, then to the log box and from there back
// to the first button; nothing else takes the focus.
TEST_F(TrainerWindow, TabOrderRunsClockwiseThenToTheLog) {
    Start();
    QStringList order;
    QWidget* widget = Form1().Button1;
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->window() == &Form1())
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != Form1().Button1);

    EXPECT_EQ(order, (QStringList{"Button1", "Button3", "Button4", "Button2", "Memo1"}));

    Form1().Memo1->setFocus();
    QTest::keyClick(Form1().Memo1, Qt::Key_Tab);
    EXPECT_EQ(Form1().focusWidget(), Form1().Button1);
    EXPECT_EQ(LogText(), "");
}

// An opaque rung stands on a button-face box; the counters and the question are drawn over the picture.
TEST_F(TrainerWindow, RungsAreOpaqueAndTheOtherLabelsTransparent) {
    Start();
    const QImage window = Form1().Client->grab().toImage();
    const QImage picture = Form1().Image1->grab().toImage();

    const QPoint rungCorner = Form1().Rung(1)->geometry().topLeft();
    EXPECT_EQ(window.pixelColor(rungCorner), forms::clBtnFace);
    for (const QWidget* label : {static_cast<QWidget*>(Form1().Label3), static_cast<QWidget*>(Form1().Label4),
                                 static_cast<QWidget*>(Form1().Label29)}) {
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
        Form1().resize(size);
        EXPECT_EQ(Form1().Image1->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(Form1().Memo1->geometry(), QRect(8, 8, 521, 265));
        EXPECT_EQ(Form1().Button4->geometry(), QRect(336, 408, 297, 49));
        EXPECT_EQ(Form1().Label29->geometry(), QRect(32, 291, 625, 62));
        EXPECT_EQ(Form1().Label3->x() + Form1().Label3->width(), 588);
    }
}

} // namespace
} // namespace testing_support
