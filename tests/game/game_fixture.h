#pragma once

#include "game_program.h"
#include "game_window.h"
#include "hint_notice.h"
#include "loss_notice.h"
#include "program_fixture.h"
#include "quiz/correct_answer_notice.h"
#include "statistics_window.h"
#include "win_notice.h"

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
