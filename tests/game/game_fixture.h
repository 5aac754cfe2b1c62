#pragma once

#include "game_program.h"
#include "hint_notice_form.h"
#include "loss_notice_form.h"
#include "main_form.h"
#include "program_fixture.h"
#include "quiz/correct_answer_form.h"
#include "statistics_form.h"
#include "win_notice_form.h"

namespace testing_support {

// A started game, with a fresh results record beside the base.
class GameTest : public ProgramTest<game::GameProgram, game::StartUp> {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        WriteFile("stat.txt", FreshResults());
    }

    static std::string FreshResults() {
        std::string lines;
        for (int i = 0; i < 16; ++i)
            lines += "0\r\n";
        return lines;
    }
};

} // namespace testing_support
