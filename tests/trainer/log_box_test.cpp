#include "trainer_fixture.h"

#include <QMenu>
#include <QScrollBar>
#include <QTextLayout>

namespace testing_support {
namespace {

using LogBoxTest = TrainerTest;

// What the player types: '\n' presses Enter, '^' jumps to the start of the box and '$' to its end.
void Type(QWidget* box, const QString& keys) {
    for (const QChar key : keys) {
        if (key == '\n')
            QTest::keyClick(box, Qt::Key_Return);
        else if (key == '^')
            QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        else if (key == '$')
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        else
            QTest::keyClicks(box, QString(key));
    }
}

// The player may type into the log anywhere; each new line still goes after everything in the box, on a
// row of its own, and a line end the player typed last is not doubled.
TEST_F(LogBoxTest, NewLinesGoAfterWhatThePlayerTyped) {
    struct Case {
        const char* Name;
        int AnsweredBefore;
        QString Keys;
        QString Text;
    };
    const Case cases[] = {
        {"into the empty box", 0, "note", "note\n+ Q1   A1"},
        {"a line and Enter", 0, "note\n", "note\n+ Q1   A1"},
        {"two blank rows", 0, "note\n\n", "note\n\n+ Q1   A1"},
        {"after a log line", 1, "$ more", "+ Q1   A1 more\n+ Q2   A2"},
        {"at the start", 1, "^x", "x+ Q1   A1\n+ Q2   A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Program.reset();
        Start();
        for (int i = 0; i < c.AnsweredBefore; ++i)
            AnswerRight();
        Window().LogBox->setFocus();
        Type(Window().LogBox, c.Keys);
        AnswerRight();
        EXPECT_EQ(LogText(), c.Text);
    }
}

// A line wider than the box wraps onto several rows and stays one line of the log; the horizontal bar is
// shown but has nothing to scroll.
TEST_F(LogBoxTest, LongLineWrapsOntoSeveralRows) {
    std::string question;
    for (int i = 0; i < 40; ++i)
        question += "word" + std::to_string(i) + " ";
    std::string base = RecordText(question, "A1", "1");
    for (int level = 2; level <= 15; ++level)
        base += RecordText("Q" + std::to_string(level), "A" + std::to_string(level), std::to_string(level));
    WriteFile("base.txt", base);
    Start();
    AnswerRight();

    const QTextDocument* log = Window().LogBox->document();
    ASSERT_EQ(log->blockCount(), 1);
    EXPECT_GT(log->firstBlock().layout()->lineCount(), 1);
    EXPECT_TRUE(Window().LogBox->verticalScrollBar()->isVisible());
    EXPECT_TRUE(Window().LogBox->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Window().LogBox->horizontalScrollBar()->maximum(), 0);
}

// With more lines than the box can show, each new line brings the end of the log into view, also after
// the player has scrolled back to its start.
TEST_F(LogBoxTest, NewestLineIsAlwaysInView) {
    Start();
    trainer::LogBox& box = *Window().LogBox;
    const auto inView = [&box](QTextCursor::MoveOperation where) {
        QTextCursor cursor(box.document());
        cursor.movePosition(where);
        return box.viewport()->rect().contains(box.cursorRect(cursor));
    };
    for (int i = 0; i < 60; ++i) {
        AnswerRight();
        ASSERT_TRUE(inView(QTextCursor::End)) << "after line " << i;
    }
    ASSERT_GT(box.verticalScrollBar()->maximum(), 0);

    box.verticalScrollBar()->setValue(0);
    ASSERT_TRUE(inView(QTextCursor::Start));
    ASSERT_FALSE(inView(QTextCursor::End));
    AnswerRight();
    EXPECT_TRUE(inView(QTextCursor::End));
    EXPECT_FALSE(inView(QTextCursor::Start));
}

// The box's context menu is Qt's own and speaks Russian like the rest of the window.
TEST_F(LogBoxTest, ContextMenuIsInRussian) {
    Start();
    const std::unique_ptr<QMenu> menu(Window().LogBox->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section('\t', 0, 0);
    EXPECT_EQ(texts, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                  "В&ставить", "Удалить", "Выделить всё"}));
}

} // namespace
} // namespace testing_support
