#include "game_program.h"

#include "forms/guard.h"
#include "game_window.h"
#include "hint_notice.h"
#include "loss_notice.h"
#include "quiz/correct_answer_notice.h"
#include "statistics_window.h"
#include "win_notice.h"

namespace game {

namespace {

template <typename Window, typename... Arguments>
Window& Made(std::unique_ptr<Window>& window, Arguments&... arguments) {
    if (!window)
        window = std::make_unique<Window>(arguments...);
    return *window;
}

} // namespace

GameProgram::GameProgram() = default;
GameProgram::~GameProgram() = default;

game::LossNotice& GameProgram::LossNotice() {
    return Made(LossNoticeInstance, *Window);
}

game::WinNotice& GameProgram::WinNotice() {
    return Made(WinNoticeInstance, *Window);
}

game::HintNotice& GameProgram::HintNotice() {
    return Made(HintNoticeInstance);
}

game::StatisticsWindow& GameProgram::StatisticsWindow() {
    return Made(StatisticsWindowInstance, *Window);
}

quiz::CorrectAnswerNotice& GameProgram::CorrectAnswerNotice() {
    return Made(CorrectAnswerNoticeInstance, Window->CorrectAnswer);
}

std::unique_ptr<GameProgram> StartUp(std::unique_ptr<core::RandomSource> random) {
    if (!random)
        random = std::make_unique<core::MersenneRandomSource>();
    auto program = std::make_unique<GameProgram>();
    program->Window = std::make_unique<GameWindow>(std::move(random), *program);
    forms::Guarded([&program] { program->Window->StartFirstGame(); });
    program->Window->show();
    return program;
}

} // namespace game
