#include "game_fixture.h"

#include <QAccessible>
#include <QMenuBar>

#include <vector>

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;
using testing_support::WriteFile;

class KeyboardAndReader : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start();
        QApplication::setActiveWindow(&Window());
    }
    static void Focus(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
    }
    static QString Spoken(QObject* control, QAccessible::Text kind = QAccessible::Name) {
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(control);
        return reading ? reading->text(kind) : QStringLiteral("<none>");
    }
    static bool Silent(QObject* control) {
        return QAccessible::queryAccessibleInterface(control)->state().invisible;
    }
};

struct EnterKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};
const EnterKey EnterKeys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};

// Enter, on the main keys or the keypad, presses the focused button as Space does.
TEST_F(KeyboardAndReader, EnterPressesTheFocusedAnswerAndHintButtons) {
    for (const EnterKey& enter : EnterKeys) {
        Window().NewGameAction->trigger();
        Focus(Window().AnswerButton(RightSlot()));
        QTest::keyClick(Window().AnswerButton(RightSlot()), enter.Key, enter.Modifiers);
        EXPECT_EQ(Window().Level, 2) << enter.Key;

        Focus(Window().HundredPercentButton);
        QTest::keyClick(Window().HundredPercentButton, enter.Key, enter.Modifiers);
        EXPECT_FALSE(Window().HundredPercentButton->isEnabled()) << enter.Key;
        EXPECT_EQ(Window().Level, 3) << enter.Key;
    }
}

// A held key and Enter with Ctrl give no answer: only a plain press does.
TEST_F(KeyboardAndReader, HeldOrModifiedEnterGivesNoAnswer) {
    QPushButton* right = Window().AnswerButton(RightSlot());
    Focus(right);
    QTest::keyEvent(QTest::Press, right, Qt::Key_Return, Qt::NoModifier);
    ASSERT_EQ(Window().Level, 2);
    Focus(Window().AnswerButton(RightSlot()));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Window().AnswerButton(RightSlot()), &repeat);
    QTest::keyClick(Window().AnswerButton(RightSlot()), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Window().Level, 2);
    EXPECT_FALSE(Window().Finished);
}

// What a key could change in the main window: the level, the game's end, and which buttons are enabled.
struct GameState {
    int Level;
    bool Finished;
    std::vector<bool> Enabled;
    bool operator==(const GameState&) const = default;
};

// A hint used from the keyboard disables itself; the focus stays in its place, so pressing the key
// again presses nothing, and Tab and Shift+Tab go on from the hint's place in the tab order.
TEST_F(KeyboardAndReader, AUsedHintKeepsTheFocusWhereKeysPressNothing) {
    const auto state = [this] {
        GameState now{Window().Level, Window().Finished, {}};
        for (int slot = 1; slot <= 4; ++slot)
            now.Enabled.push_back(Window().AnswerButton(slot)->isEnabled());
        for (QPushButton* hint : {Window().FiftyFiftyButton, Window().FirstSeventyFiveButton,
                                  Window().SecondSeventyFiveButton, Window().HundredPercentButton})
            now.Enabled.push_back(hint->isEnabled());
        return now;
    };
    const struct {
        QPushButton* Hint;
        QPushButton* AfterIt;
        QPushButton* BeforeIt;
    } hints[] = {
        {Window().FiftyFiftyButton, Window().FirstSeventyFiveButton, Window().HundredPercentButton},
        {Window().FirstSeventyFiveButton, Window().AnswerButton(1), Window().FiftyFiftyButton},
        {Window().SecondSeventyFiveButton, Window().HundredPercentButton, Window().AnswerButton(2)},
        {Window().HundredPercentButton, Window().FiftyFiftyButton, Window().SecondSeventyFiveButton},
    };
    // Each press key with the key that then leaves the hint's place.
    const struct {
        Qt::Key Press;
        Qt::Key Other;
        Qt::Key Move;
    } keys[] = {{Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab},
                {Qt::Key_Space, Qt::Key_Return, Qt::Key_Backtab}};
    for (const auto& key : keys) {
        for (const auto& hint : hints) {
            const std::string name =
                hint.Hint->objectName().toStdString() + (key.Press == Qt::Key_Space ? " Space" : " Enter");
            Window().NewGameAction->trigger();
            QApplication::setActiveWindow(&Window());
            Focus(hint.Hint);
            QTest::keyClick(hint.Hint, key.Press);
            ASSERT_FALSE(hint.Hint->isEnabled()) << name;
            // A notice the hint showed has taken the activation; the player comes back to the game.
            QApplication::setActiveWindow(&Window());
            const GameState afterHint = state();
            QWidget* place = QApplication::focusWidget();
            ASSERT_NE(place, nullptr) << name;
            EXPECT_EQ(place->window(), &Window()) << name;
            // A screen reader tells where the focus is: on the hint, now unavailable.
            QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(place);
            EXPECT_EQ(reading->role(), QAccessible::Button) << name;
            EXPECT_EQ(reading->text(QAccessible::Name), Spoken(hint.Hint)) << name;
            EXPECT_TRUE(reading->state().disabled && reading->state().focused) << name;
            QTest::keyClick(place, key.Press);
            QTest::keyClick(place, key.Other);
            EXPECT_EQ(state(), afterHint) << name;

            QTest::keyClick(place, key.Move);
            EXPECT_EQ(QApplication::focusWidget(), key.Move == Qt::Key_Tab ? hint.AfterIt : hint.BeforeIt)
                << name;
        }
    }
}

// The same wherever a focused button is disabled or hidden under the player's hands.
TEST_F(KeyboardAndReader, AFocusedAnswerTakenAwayLeavesTheFocusInItsPlace) {
    const struct {
        const char* Name;
        void (*TakeAway)(QWidget*);
    } ways[] = {{"disabled", [](QWidget* button) { button->setEnabled(false); }},
                {"hidden", [](QWidget* button) { button->hide(); }}};
    for (const auto& way : ways) {
        Window().NewGameAction->trigger();
        // Slot 3, the second in the tab order: pressed, it would either answer right or end the game.
        QPushButton* answer = Window().AnswerButton(3);
        Focus(answer);
        way.TakeAway(answer);
        QWidget* place = QApplication::focusWidget();
        ASSERT_NE(place, nullptr) << way.Name;
        EXPECT_EQ(place->objectName(), "FocusPlace") << way.Name;
        QTest::keyClick(place, Qt::Key_Return);
        QTest::keyClick(place, Qt::Key_Space);
        EXPECT_EQ(Window().Level, 1) << way.Name;
        EXPECT_FALSE(Window().Finished) << way.Name;

        QTest::keyClick(place, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Window().AnswerButton(4)) << way.Name;
        answer->show();
        answer->setEnabled(true);
    }
}

TEST_F(KeyboardAndReader, HintsAreNamedAndSayWhetherTheyAreUsed) {
    const struct {
        QPushButton* Hint;
        const char* Name;
    } hints[] = {{Window().FiftyFiftyButton, "Подсказка 50/50"},
                 {Window().FirstSeventyFiveButton, "Первая подсказка 75%"},
                 {Window().SecondSeventyFiveButton, "Вторая подсказка 75%"},
                 {Window().HundredPercentButton, "Подсказка 100%"}};
    for (const auto& hint : hints) {
        EXPECT_EQ(Spoken(hint.Hint), QString::fromUtf8(hint.Name));
        EXPECT_EQ(Spoken(hint.Hint, QAccessible::Description), "не использована") << hint.Name;
        Click(hint.Hint);
        EXPECT_EQ(Spoken(hint.Hint, QAccessible::Description), "использована") << hint.Name;
        EXPECT_EQ(hint.Hint->text().isEmpty(), false);
    }
    Window().NewGameAction->trigger();
    for (const auto& hint : hints)
        EXPECT_EQ(Spoken(hint.Hint, QAccessible::Description), "не использована") << hint.Name;
}

TEST_F(KeyboardAndReader, MenuCommandsAreNamedByWhatTheyDo) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Window().menuBar());
    ASSERT_EQ(bar->childCount(), 2);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "Новая игра");
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), "Статистика");
    EXPECT_EQ(bar->child(1)->role(), QAccessible::MenuItem);
    EXPECT_EQ(bar->child(1)->text(QAccessible::Description), "");
    EXPECT_EQ(bar->indexOfChild(bar->child(1)), 1);
    EXPECT_EQ(Window().StatisticsAction->text(), "?");

    bar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Program->StatisticsWindow().isVisible());
}

TEST_F(KeyboardAndReader, RungsSayTheirLevelAndWhetherItIsPassed) {
    EXPECT_EQ(Spoken(Window().Rung(1)), "Уровень 1");
    EXPECT_EQ(Spoken(Window().Rung(15)), "Уровень 15");
    EXPECT_EQ(Spoken(Window().LevelMarker), "Текущий уровень: 1");
    AnswerRight();
    EXPECT_EQ(Spoken(Window().LevelMarker), "Текущий уровень: 2");
    EXPECT_EQ(Spoken(Window().Rung(1), QAccessible::Description), "пройден");
    EXPECT_EQ(Spoken(Window().Rung(2), QAccessible::Description), "не пройден");
    Window().NewGameAction->trigger();
    EXPECT_EQ(Spoken(Window().Rung(1), QAccessible::Description), "не пройден");
}

TEST_F(KeyboardAndReader, TheSecondsLeftAreReadAsOneText) {
    EXPECT_EQ(Spoken(Window().Countdown->SecondsLeftLabel), "Осталось 60 сек");
    Window().CountdownTick();
    EXPECT_EQ(Spoken(Window().Countdown->SecondsLeftLabel), "Осталось 59 сек");
    EXPECT_TRUE(Silent(Window().Countdown->SecondsBeforeLabel));
    EXPECT_TRUE(Silent(Window().Countdown->SecondsAfterLabel));
    EXPECT_FALSE(Silent(Window().Countdown->SecondsLeftLabel));
    // Nothing a sighted player sees changes.
    EXPECT_EQ(Window().Countdown->SecondsBeforeLabel->text(), "осталось");
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "59");
}

TEST_F(KeyboardAndReader, StatisticsValuesAreReadWithTheLineTheyCount) {
    WriteFile("stat.txt",
              "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n");
    Window().StatisticsAction->trigger();
    EXPECT_EQ(Spoken(Program->StatisticsWindow().ValueLabel(3)), "Проиграно на уровне 3: 3");
    EXPECT_EQ(Spoken(Program->StatisticsWindow().ValueLabel(16)), "Выиграно игр: 16");
    EXPECT_TRUE(Silent(Program->StatisticsWindow().NameLabel(3)));
}

} // namespace
