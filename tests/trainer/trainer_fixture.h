#pragma once

#include "program_fixture.h"
#include "quiz/correct_answer_notice.h"
#include "trainer_program.h"
#include "trainer_window.h"

#include <QTextBlock>

namespace testing_support {

// A started trainer.
class TrainerTest : public ProgramTest<trainer::TrainerProgram, trainer::StartUp> {
protected:
    quiz::CorrectAnswerNotice& CorrectAnswerNotice() { return *Program->CorrectAnswerNotice; }

    QStringList LogLines() {
        QStringList lines;
        for (QTextBlock block = Window().LogBox->document()->begin(); block.isValid(); block = block.next())
            lines.append(block.text());
        if (lines == QStringList{QString()})
            return {};
        return lines;
    }
    QString LogText() { return Window().LogBox->toPlainText(); }
};

} // namespace testing_support
