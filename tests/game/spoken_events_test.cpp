#include "forms/announcer.h"
#include "forms/texts.h"
#include "game_fixture.h"
#include "screen_reader_log.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

using testing_support::GameTest;
using testing_support::ScreenReaderLog;
using testing_support::ShownTexts;

// What a player who plays by ear hears as the game goes on.
class SpokenEvents : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start();
        // The test's own ticks count the seconds.
        Window().Countdown->Timer->stop();
        QApplication::setActiveWindow(&Window());
    }
    static QAccessibleInterface* Reading(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    QString Caption(int slot) { return Window().AnswerButton(slot)->text(); }
    ScreenReaderLog Heard;
};

// A question is said when it appears, then the answer that has the focus.
TEST_F(SpokenEvents, AQuestionIsSaidWithTheFocusedAnswer) {
    QPushButton* first = Window().AnswerButton(1);
    EXPECT_EQ(Heard.Announcements(), QStringList{"Вопрос: Q1 " + Caption(1)});
    EXPECT_EQ(Window().focusWidget(), first);

    Heard.Clear();
    const int right = RightSlot();
    Window().AnswerButton(right)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Window().AnswerButton(right), Qt::Key_Return);
    EXPECT_EQ(Heard.Announcements(), QStringList{"Вопрос: Q2 " + Caption(right)});

    Heard.Clear();
    Window().NewGameAction->trigger();
    EXPECT_EQ(Heard.Announcements(), QStringList{"Вопрос: Q1 " + Caption(right)});
}

// An answer is read as it is shown, an "&" in it included.
TEST_F(SpokenEvents, AnAnswerIsReadAsShown) {
    for (const char* answer : {"A1", "Tom & Jerry", "&&", "R&D &"}) {
        Window().AnswerButton(2)->setText(forms::ButtonCaption(answer));
        EXPECT_EQ(Reading(Window().AnswerButton(2))->text(QAccessible::Name), QString::fromLatin1(answer));
    }
    EXPECT_EQ(Reading(Window().AnswerButton(2))->role(), QAccessible::Button);
}

// "100%" shows the next question behind the correct-answer notice: it is said when the player comes
// back to the game window, not while the notice is read.
TEST_F(SpokenEvents, AQuestionBehindANoticeIsSaidOnComingBack) {
    Heard.Announcements();
    Heard.Clear();
    Click(Window().HundredPercentButton);
    QApplication::setActiveWindow(&Program->CorrectAnswerNotice());
    QTest::qWait(forms::Announcer::DelayMs * 2);
    EXPECT_EQ(Heard.Announcements(0), QStringList{});

    QApplication::setActiveWindow(&Window());
    EXPECT_EQ(Heard.Announcements(), QStringList{"Вопрос: Q2"});
}

// Each notice is an alert, and the statistics window a dialog, whose whole text a screen reader reads
// when it appears.
TEST_F(SpokenEvents, NoticesAreReadWholeWhenTheyAppear) {
    Click(Window().FirstSeventyFiveButton);
    const QString named = Program->HintNotice().NamedAnswerLabel->text();
    AnswerWrong();
    Window().StatisticsAction->trigger();
    const struct {
        QWidget* Window;
        QAccessible::Role Role;
        QStringList Texts;
    } windows[] = {
        {&Program->HintNotice(),
         QAccessible::AlertMessage,
         {"С вероятностью 75% можно утверждать, что правильный ответ:", named,
          "Но в 25% случаев этот ответ не верен!"}},
        {&Program->LossNotice(), QAccessible::AlertMessage, {"Сабж собственно..."}},
        {&Program->CorrectAnswerNotice(), QAccessible::AlertMessage, {"A1"}},
        {&Program->StatisticsWindow(),
         QAccessible::Dialog,
         {"Выиграно игр: 0", "Проиграно на уровне 15: 0", "Проиграно на уровне 14: 0",
          "Проиграно на уровне 13: 0", "Проиграно на уровне 12: 0", "Проиграно на уровне 11: 0",
          "Проиграно на уровне 10: 0", "Проиграно на уровне 9: 0", "Проиграно на уровне 8: 0",
          "Проиграно на уровне 7: 0", "Проиграно на уровне 6: 0", "Проиграно на уровне 5: 0",
          "Проиграно на уровне 4: 0", "Проиграно на уровне 3: 0", "Проиграно на уровне 2: 0",
          "Проиграно на уровне 1: 1"}},
    };
    for (const auto& shown : windows) {
        const std::string name = shown.Window->objectName().toStdString();
        EXPECT_EQ(Reading(shown.Window)->role(), shown.Role) << name;
        EXPECT_EQ(Reading(shown.Window)->text(QAccessible::Name), shown.Window->windowTitle()) << name;
        EXPECT_EQ(ShownTexts(*shown.Window), shown.Texts) << name;
        const auto appeared =
            std::find_if(Heard.Events().begin(), Heard.Events().end(), [&](const auto& heard) {
                return heard.Type == QAccessible::ObjectShow && heard.Object == shown.Window;
            });
        EXPECT_NE(appeared, Heard.Events().end()) << name;
    }
    EXPECT_FALSE(named.isEmpty());
}

// The seconds left are the answers' description, asked for at any moment and never announced at a
// tick; at ten seconds left the player is told once.
TEST_F(SpokenEvents, TheClockIsHeardOnTheAnswersAndOnceAtTenSeconds) {
    Heard.Announcements();
    Heard.Clear();
    Window().CountdownTick();
    EXPECT_EQ(Reading(Window().AnswerButton(3))->text(QAccessible::Description),
              "Вариант ответа 3. Осталось 59 сек");
    for (int tick = 0; tick < 58; ++tick)
        Window().CountdownTick();
    EXPECT_EQ(Reading(Window().AnswerButton(1))->text(QAccessible::Description),
              "Вариант ответа 1. Осталось 1 сек");
    EXPECT_EQ(Heard.Announcements(), QStringList{"Осталось 10 сек"});
    for (const auto& heard : Heard.Events())
        EXPECT_NE(heard.Type, QAccessible::DescriptionChanged) << heard.Name.toStdString();
    // Nothing shown changes.
    EXPECT_EQ(Window().AnswerButton(1)->text(), Caption(1));
    EXPECT_EQ(Window().Countdown->SecondsLeftLabel->text(), "1");
}

} // namespace
