#pragma once

#include "error_box_log.h"
#include "main_form.h"
#include "quiz/correct_answer_form.h"
#include "scripted_random_source.h"
#include "temp_directory.h"
#include "trainer_program.h"

#include <QTest>
#include <QTextBlock>

namespace testing_support {

// A started trainer in a fresh directory holding a base of one record per level (question "Q<n>",
// correct answer "A<n>", wrong answers "W1 Q<n>" ... "W3 Q<n>").
class TrainerTest : public InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        ErrorBoxTexts().clear();
        WriteFile("base.txt", BaseWithOneRecordPerLevel());
    }
    void TearDown() override {
        Program.reset();
        InTempDirectory::TearDown();
    }

    void Start() {
        auto random = std::make_unique<ScriptedRandomSource>();
        Random = random.get();
        Program = trainer::StartUp(std::move(random));
    }

    trainer::TForm1& Form1() { return *Program->Form1; }
    quiz::TForm7& Form7() { return *Program->Form7; }

    // The slot (1 ... 4) whose button shows the correct answer, and one that does not.
    int RightSlot() {
        for (int slot = 1; slot <= 4; ++slot)
            if (Form1().IsRightAnswer(slot))
                return slot;
        return 0;
    }
    int WrongSlot() { return RightSlot() == 1 ? 2 : 1; }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ClickAnswer(int slot) { Click(Form1().AnswerButton(slot)); }
    void AnswerRight() { ClickAnswer(RightSlot()); }
    void AnswerWrong() { ClickAnswer(WrongSlot()); }

    QStringList LogLines() {
        QStringList lines;
        for (QTextBlock block = Form1().Memo1->document()->begin(); block.isValid(); block = block.next())
            lines.append(block.text());
        if (lines == QStringList{QString()})
            return {};
        return lines;
    }
    QString LogText() { return Form1().Memo1->toPlainText(); }

    ScriptedRandomSource* Random = nullptr;
    std::unique_ptr<trainer::TrainerProgram> Program;
};

} // namespace testing_support
