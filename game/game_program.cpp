#include "game_program.h"

#include "forms/guard.h"
#include "hint_notice_form.h"
#include "loss_notice_form.h"
#include "main_form.h"
#include "quiz/correct_answer_form.h"
#include "statistics_form.h"
#include "win_notice_form.h"

namespace game {

GameProgram::GameProgram() = default;
GameProgram::~GameProgram() = default;

std::unique_ptr<GameProgram> StartUp(std::unique_ptr<core::RandomSource> random) {
    if (!random)
        random = std::make_unique<core::MersenneRandomSource>();
    auto program = std::make_unique<GameProgram>();
    program->Form1 = std::make_unique<TForm1>(std::move(random), *program);
    // The other windows exist before the creation step runs: an error box opened by that step keeps
    // the timer ticking, and a tick may need the loss notice.
    program->Form2 = std::make_unique<TForm2>(*program->Form1);
    program->Form3 = std::make_unique<TForm3>(*program->Form1);
    program->Form4 = std::make_unique<TForm4>();
    program->Form6 = std::make_unique<TForm6>(*program->Form1);
    program->Form7 = std::make_unique<quiz::TForm7>(program->Form1->CorrectAnswer);
    forms::Guarded([&program] { program->Form1->FormCreate(); });
    program->Form1->show();
    return program;
}

} // namespace game
