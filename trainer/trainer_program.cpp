#include "trainer_program.h"

#include "forms/guard.h"
#include "quiz/correct_answer_notice.h"
#include "trainer_window.h"

namespace trainer {

TrainerProgram::TrainerProgram() = default;
TrainerProgram::~TrainerProgram() = default;

std::unique_ptr<TrainerProgram> StartUp(std::unique_ptr<core::RandomSource> random) {
    if (!random)
        random = std::make_unique<core::MersenneRandomSource>();
    auto program = std::make_unique<TrainerProgram>();
    program->Window = std::make_unique<TrainerWindow>(std::move(random), *program);
    forms::Guarded([&program] { program->Window->StartPractice(); });
    program->Window->show();
    program->CorrectAnswerNotice =
        std::make_unique<quiz::CorrectAnswerNotice>(program->Window->CorrectAnswer);
    return program;
}

} // namespace trainer
