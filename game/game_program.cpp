#include "game_program.h"

#include "forms/guard.h"
#include "game_window.h"
#include "hint_notice.h"
#include "loss_notice.h"
#include "quiz/correct_answer_notice.h"
#include "statistics_window.h"
#include "win_notice.h"

namespace game {

GameProgram::GameProgram() = default;
GameProgram::~GameProgram() = default;

std::unique_ptr<GameProgram> StartUp(std::unique_ptr<core::RandomSource> random) {
    if (!random)
        random = std::make_unique<core::MersenneRandomSource>();
    auto program = std::make_unique<GameProgram>();
    program->Window = std::make_unique<GameWindow>(std::move(random), *program);
    // The other windows exist before the creation step runs: an error box opened by that step keeps
    // the timer ticking, and a tick may need the loss notice.
    program->LossNotice = std::make_unique<LossNotice>(*program->Window);
    program->WinNotice = std::make_unique<WinNotice>(*program->Window);
    program->HintNotice = std::make_unique<HintNotice>();
    program->StatisticsWindow = std::make_unique<StatisticsWindow>(*program->Window);
    program->CorrectAnswerNotice =
        std::make_unique<quiz::CorrectAnswerNotice>(program->Window->CorrectAnswer);
    forms::Guarded([&program] { program->Window->StartFirstGame(); });
    program->Window->show();
    return program;
}

} // namespace game
