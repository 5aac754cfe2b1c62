#pragma once

#include "error_box_log.h"
#include "game_program.h"
#include "hint_notice_form.h"
#include "loss_notice_form.h"
#include "main_form.h"
#include "quiz/correct_answer_form.h"
#include "scripted_random_source.h"
#include "statistics_form.h"
#include "temp_directory.h"
#include "win_notice_form.h"

#include <QTest>

namespace testing_support {

// A started game in a fresh directory holding a base of one record per level (question "Q<n>",
// correct answer "A<n>") and a fresh results record.
class GameTest : public InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        ErrorBoxTexts().clear();
        WriteFile("base.txt", BaseWithOneRecordPerLevel());
        WriteFile("stat.txt", FreshResults());
    }
    void TearDown() override {
        Program.reset();
        InTempDirectory::TearDown();
    }

    static std::string FreshResults() {
        std::string lines;
        for (int i = 0; i < 16; ++i)
            lines += "0\r\n";
        return lines;
    }

    void Start() {
        auto random = std::make_unique<ScriptedRandomSource>();
        Random = random.get();
        Program = game::StartUp(std::move(random));
    }

    game::TForm1& Form1() { return *Program->Form1; }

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

    ScriptedRandomSource* Random = nullptr;
    std::unique_ptr<game::GameProgram> Program;
};

} // namespace testing_support
