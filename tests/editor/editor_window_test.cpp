#include "edit_commands.h"
#include "editor_window.h"
#include "level_chart.h"
#include "problem_list.h"
#include "record_form.h"
#include "record_preview.h"
#include "record_table_model.h"

#include "core/file_replacement.h"
#include "error_box_log.h"
#include "forms/wrapped_text.h"
#include "temp_directory.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using editor::EditField;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Key by key, each with its text, as a keyboard of any layout sends it.
void KeyIn(QWidget* widget, const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

class EditorWindowTest : public testing_support::InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        testing_support::ErrorBoxTexts().clear();
    }
    void TearDown() override {
        core::SetFileCalls({});
        InTempDirectory::TearDown();
    }

    // Types into a field of the form as the author does, key by key.
    void Type(EditField field, const QString& text) {
        QLineEdit* edit = Window.Form().Field(field);
        edit->setFocus();
        edit->selectAll();
        KeyIn(edit, text);
    }

    std::string Question(int record) const {
        return Window.Records().Records()[static_cast<std::size_t>(record)].Question;
    }

    editor::EditorWindow Window;
};

std::string Base(int levels) {
    std::string base;
    for (int level = 1; level <= levels; ++level) {
        const std::string n = std::to_string(level);
        for (const std::string& line : {"Q" + n, "A" + n, "B" + n, "C" + n, "D" + n, n})
            base += line + "\r\n";
    }
    return base;
}

TEST_F(EditorWindowTest, OpensABaseWithItsChartAndProblems) {
    WriteFile("base.txt", Base(14));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Window.CheckNow();
    EXPECT_EQ(Window.Records().rowCount(), 14);
    EXPECT_EQ(Window.Chart().Counts()[3], 1);
    EXPECT_EQ(Window.Chart().Counts()[15], 0);
    EXPECT_NE(Window.Chart().accessibleDescription().indexOf(QStringLiteral("уровень 15: 0, пусто")), -1);
    ASSERT_EQ(Window.Problems().List()->count(), 1);
    EXPECT_EQ(Window.Problems().List()->item(0)->text(),
              QStringLiteral("нет ни одной записи уровня 15: программы не начнут игру"));
    EXPECT_EQ(Window.Form().Field(EditField::Question)->text(), QStringLiteral("Q1"));
}

TEST_F(EditorWindowTest, TypingIsOneStepToUndoAndTheCheckFollowsIt) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Window.CheckNow();
    Type(EditField::WrongAnswer1, QStringLiteral("A1"));
    EXPECT_EQ(Window.Records().Records()[0].WrongAnswers[0], "A1");
    EXPECT_EQ(Window.UndoStack().count(), 1);
    Window.CheckNow();
    const QLabel* note = Window.Form().findChild<QLabel*>(QStringLiteral("WrongAnswer1FieldNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(&Window.Form()));
    EXPECT_NE(note->text().indexOf(QStringLiteral("повторяет правильный ответ")), -1)
        << note->text().toStdString();
    EXPECT_TRUE(Window.isWindowModified());
    Window.UndoStack().undo();
    EXPECT_EQ(Window.Records().Records()[0].WrongAnswers[0], "B1");
    EXPECT_EQ(Window.Form().Field(EditField::WrongAnswer1)->text(), QStringLiteral("B1"));
    EXPECT_FALSE(Window.isWindowModified());
    Window.UndoStack().redo();
    EXPECT_EQ(Window.Records().Records()[0].WrongAnswers[0], "A1");
}

// The window speaks of records, so the checker's base.txt lines are told as records there.
TEST_F(EditorWindowTest, FindingsNameRecordsNotTheLinesOfAFile) {
    WriteFile("base.txt", Base(15) + "Q2\r\nA\r\nB\r\nA\r\nD\r\n3\r\n");
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Window.CheckNow();
    QStringList listed;
    for (int row = 0; row < Window.Problems().List()->count(); ++row)
        listed << Window.Problems().List()->item(row)->text();
    EXPECT_TRUE(listed.contains(QStringLiteral("Запись 16: вопрос повторяет вопрос записи 2")))
        << listed.join('\n').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Запись 16: неверный ответ 2 повторяет правильный ответ")))
        << listed.join('\n').toStdString();
    Window.ChooseRecord(15);
    const QLabel* note = Window.Form().findChild<QLabel*>(QStringLiteral("WrongAnswer2FieldNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("неверный ответ 2 повторяет правильный ответ"));
}

// The filters keep the record being edited while they show it; a hidden one gives way to the first shown.
TEST_F(EditorWindowTest, TheChosenRecordStaysChosenThroughTheFilters) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Window.ChooseRecord(11);
    QLineEdit* search = Window.findChild<QLineEdit*>(QStringLiteral("SearchField"));
    ASSERT_NE(search, nullptr);
    search->setText(QStringLiteral("q1"));
    EXPECT_EQ(Window.CurrentRecord(), 11);
    search->setText(QStringLiteral("q2"));
    EXPECT_EQ(Window.CurrentRecord(), 1);
    EXPECT_EQ(Window.Form().Field(EditField::Question)->text(), QStringLiteral("Q2"));
    // Typed out of what the search finds, the record stays in sight until the search is changed.
    Type(EditField::Question, QStringLiteral("Z"));
    EXPECT_EQ(Window.CurrentRecord(), 1);
    EXPECT_EQ(Window.Table().model()->rowCount(), 1);
    search->setText(QStringLiteral("нет такого"));
    EXPECT_EQ(Window.CurrentRecord(), -1);
    EXPECT_FALSE(Window.Form().Field(EditField::Question)->isEnabled());
    search->clear();
    EXPECT_EQ(Window.CurrentRecord(), 0);
}

// A character the programs cannot show is never taken into the base, nor saved as "?".
TEST_F(EditorWindowTest, RefusesACharacterThatWindows1251LacksWithTheReason) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Type(EditField::Question, QStringLiteral("Корень √"));
    EXPECT_EQ(Window.Form().Field(EditField::Question)->text(), QStringLiteral("Корень "));
    EXPECT_EQ(Question(0), "\xCA\xEE\xF0\xE5\xED\xFC ");
    const QLabel* note = Window.Form().findChild<QLabel*>(QStringLiteral("QuestionFieldNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->text().indexOf(QStringLiteral("Знака «√» (U+221A) нет в Windows-1251")), -1)
        << note->text().toStdString();
}

// A pasted text loses only what the base cannot hold, and says so.
TEST_F(EditorWindowTest, APasteKeepsAllButTheCharactersWindows1251Lacks) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    QLineEdit* question = Window.Form().Field(EditField::Question);
    question->setFocus();
    question->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Корень √2 и ∛3?"));
    question->paste();
    EXPECT_EQ(question->text(), QStringLiteral("Корень 2 и 3?"));
    EXPECT_EQ(question->cursorPosition(), question->text().size());
    EXPECT_EQ(Question(0), "\xCA\xEE\xF0\xE5\xED\xFC 2 \xE8 3?");
    const QLabel* note = Window.Form().findChild<QLabel*>(QStringLiteral("QuestionFieldNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(),
              QStringLiteral("Знака «√» (U+221A) нет в Windows-1251, в которой программы читают "
                             "базу: он не вписан. Всего не вписано таких знаков: 2."));
    Window.UndoStack().undo();
    EXPECT_EQ(Question(0), "Q1");
    // Lines pasted become one: a line break would put every later record a line out of place.
    question->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Сколько\r\nног\nу паука?"));
    question->paste();
    EXPECT_EQ(question->text(), QStringLiteral("Сколько ног у паука?"));
    EXPECT_EQ(question->cursorPosition(), question->text().size());
    EXPECT_EQ(Question(0).find_first_of("\r\n"), std::string::npos);
}

TEST_F(EditorWindowTest, AddsDuplicatesMovesAndDeletesRecordsEachUndone) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Window.ChooseRecord(2);
    Window.DuplicateRecord();
    EXPECT_EQ(Window.Records().rowCount(), 16);
    EXPECT_EQ(Question(3), "Q3");
    Window.MoveRecordToLevel(9);
    EXPECT_EQ(Window.Records().Records()[3].Level, "9");
    Window.AddRecord();
    EXPECT_EQ(Window.CurrentRecord(), 4);
    EXPECT_EQ(Window.Records().Records()[4].Level, "9");
    Window.DeleteRecord();
    Window.ChooseRecord(0);
    Window.DeleteRecord();
    EXPECT_EQ(Window.Records().rowCount(), 15);
    EXPECT_EQ(Question(0), "Q2");
    const editor::QuestionRecords edited = Window.Records().Records();
    while (Window.UndoStack().canUndo())
        Window.UndoStack().undo();
    EXPECT_EQ(Window.Records().rowCount(), 15);
    EXPECT_EQ(Question(0), "Q1");
    EXPECT_EQ(Question(3), "Q4");
    EXPECT_FALSE(Window.isWindowModified());
    while (Window.UndoStack().canRedo())
        Window.UndoStack().redo();
    EXPECT_EQ(Window.Records().Records(), edited);
    EXPECT_GE(Window.CurrentRecord(), 0);
    EXPECT_EQ(Window.Form().Field(EditField::Question)->text(),
              QString::fromStdString(Question(Window.CurrentRecord())));
}

TEST_F(EditorWindowTest, ThePreviewShowsTheRecordAsTheGameDoes) {
    const std::string longQuestion(200, 'W');
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Type(EditField::Question, QString::fromStdString(longQuestion));
    const forms::WrappedText& question = Window.Preview().Question();
    EXPECT_EQ(question.text(), QString::fromStdString(longQuestion));
    EXPECT_EQ(question.size(), QSize(625, 62));
    EXPECT_EQ(Window.Preview().Button(1).text(), QStringLiteral("A1"));
    EXPECT_EQ(Window.Preview().Button(4).text(), QStringLiteral("D1"));
    EXPECT_EQ(Window.Preview().Button(2).size(), QSize(297, 49));
}

// Saved unchanged, a base keeps every byte, its line ends included; saved after a change, it is written
// as the build writes the shipped base.
TEST_F(EditorWindowTest, SavesAnUnchangedBaseByteForByteAndAChangedOneAsTheBuildDoes) {
    std::string lfOnly = Base(15);
    lfOnly.erase(std::remove(lfOnly.begin(), lfOnly.end(), '\r'), lfOnly.end());
    WriteFile("base.txt", lfOnly);
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    ASSERT_TRUE(Window.Save());
    EXPECT_EQ(ReadFile("base.txt"), lfOnly);
    Type(EditField::Question, QStringLiteral("Q0"));
    ASSERT_TRUE(Window.Save());
    std::string expected = Base(15);
    expected.replace(0, 2, "Q0");
    EXPECT_EQ(ReadFile("base.txt"), expected);
    EXPECT_FALSE(Window.isWindowModified());
}

TEST_F(EditorWindowTest, AFailedSaveLeavesTheOldFileWholeAndSaysWhy) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Type(EditField::Question, QStringLiteral("Q0"));
    const auto full = [](auto...) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    core::FileCalls calls;
    calls.Write = full;
    calls.WriteAt = full;
    calls.Reserve = [](int, off_t) {
        errno = ENOSPC;
        return -1;
    };
    core::SetFileCalls(calls);
    EXPECT_FALSE(Window.Save());
    core::SetFileCalls({});
    EXPECT_EQ(ReadFile("base.txt"), Base(15));
    ASSERT_EQ(testing_support::ErrorBoxTexts().size(), 1);
    EXPECT_TRUE(
        testing_support::ErrorBoxTexts()[0].startsWith(QStringLiteral("Не удалось сохранить base.txt: ")))
        << testing_support::ErrorBoxTexts()[0].toStdString();
    EXPECT_TRUE(Window.isWindowModified());
}

TEST_F(EditorWindowTest, TabGoesFromTheFiltersThroughTheTableAndTheFormToTheProblems) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Window.show();
    QApplication::setActiveWindow(&Window);
    Window.findChild<QWidget*>(QStringLiteral("LevelFilter"))->setFocus();
    QStringList order;
    for (int step = 0; step < 14; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              std::string("LevelFilter TopicFilter SearchField RecordTable QuestionField CorrectAnswerField "
                          "WrongAnswer1Field WrongAnswer2Field WrongAnswer3Field LevelField TopicField "
                          "KindField Problems LevelFilter"));
}

// Answers the question the next step asks, as the author would, with `answer`.
void AnswerTheNextQuestion(QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [answer] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->objectName(), QStringLiteral("SaveChangesQuestion"));
        question->button(answer)->click();
    });
}

TEST_F(EditorWindowTest, ClosingWithChangesAsksAndDoesAsAnswered) {
    WriteFile("base.txt", Base(15));
    ASSERT_TRUE(Window.OpenPath("base.txt"));
    Window.show();
    Type(EditField::Question, QStringLiteral("Q0"));
    AnswerTheNextQuestion(QMessageBox::Cancel);
    EXPECT_FALSE(Window.close());
    EXPECT_TRUE(Window.isVisible());
    AnswerTheNextQuestion(QMessageBox::Discard);
    EXPECT_TRUE(Window.close());
    EXPECT_EQ(ReadFile("base.txt"), Base(15));
    Window.show();
    AnswerTheNextQuestion(QMessageBox::Save);
    EXPECT_TRUE(Window.close());
    std::string saved = Base(15);
    saved.replace(0, 2, "Q0");
    EXPECT_EQ(ReadFile("base.txt"), saved);
    // Saved, the base closes without a question.
    Window.show();
    EXPECT_TRUE(Window.close());
}

// A base of fifteen records made from an empty window with the keyboard alone.
TEST_F(EditorWindowTest, MakesABaseFromNothingWithTheKeyboardAlone) {
    Window.show();
    QApplication::setActiveWindow(&Window);
    for (int level = 1; level <= 15; ++level) {
        QTest::keyClick(&Window, Qt::Key_Return, Qt::ControlModifier);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, Window.Form().Field(EditField::Question)) << level;
        const QString n = QString::number(level);
        for (const QString& text :
             {QStringLiteral("Вопрос ") + n, QStringLiteral("Да ") + n, QStringLiteral("Нет ") + n,
              QStringLiteral("Может ") + n, QStringLiteral("Никогда ") + n}) {
            KeyIn(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QLineEdit* levelField = Window.Form().Field(EditField::Level);
        ASSERT_EQ(QApplication::focusWidget(), levelField) << level;
        levelField->selectAll();
        KeyIn(levelField, n);
    }
    EXPECT_EQ(Window.Records().rowCount(), 15);
    Window.CheckNow();
    EXPECT_EQ(Window.LastCheck().Total, 0u) << Window.Problems().Summary()->text().toStdString();
    EXPECT_EQ(Window.Records().Records()[14].Question, "\xC2\xEE\xEF\xF0\xEE\xF1 15");
}

} // namespace
