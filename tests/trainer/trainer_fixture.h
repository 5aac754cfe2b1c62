#pragma once

#include "main_form.h"
#include "program_fixture.h"
#include "quiz/correct_answer_form.h"
#include "trainer_program.h"

#include <QTextBlock>

namespace testing_support {

// A started trainer.
class TrainerTest : public ProgramTest<trainer::TrainerProgram, trainer::StartUp> {
protected:
    quiz::TForm7& Form7() { return *Program->Form7; }

    QStringList LogLines() {
        QStringList lines;
        for (QTextBlock block = Form1().Memo1->document()->begin(); block.isValid(); block = block.next())
            lines.append(block.text());
        if (lines == QStringList{QString()})
            return {};
        return lines;
    }
    QString LogText() { return Form1().Memo1->toPlainText(); }
};

} // namespace testing_support
