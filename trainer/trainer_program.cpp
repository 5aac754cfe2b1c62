#include "trainer_program.h"

#include "forms/guard.h"
#include "main_form.h"
#include "quiz/correct_answer_form.h"

namespace trainer {

TrainerProgram::TrainerProgram() = default;
TrainerProgram::~TrainerProgram() = default;

std::unique_ptr<TrainerProgram> StartUp(std::unique_ptr<core::RandomSource> random) {
    if (!random)
        random = std::make_unique<core::MersenneRandomSource>();
    auto program = std::make_unique<TrainerProgram>();
    program->Form1 = std::make_unique<TForm1>(std::move(random), *program);
    forms::Guarded([&program] { program->Form1->FormCreate(); });
    program->Form1->show();
    program->Form7 = std::make_unique<quiz::TForm7>(program->Form1->CorrectAnswer);
    return program;
}

} // namespace trainer
