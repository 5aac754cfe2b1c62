#pragma once

#include "core/random_source.h"

#include <memory>

namespace quiz {
class CorrectAnswerNotice;
}

namespace trainer {

class TrainerWindow;

// The two windows of the trainer, created once at start-up and kept until the program ends.
struct TrainerProgram {
    TrainerProgram();
    ~TrainerProgram();
    std::unique_ptr<trainer::TrainerWindow> Window;
    std::unique_ptr<quiz::CorrectAnswerNotice> CorrectAnswerNotice;
};

// Creates the main window, runs its creation step, shows it, then creates the correct-answer notice,
// hidden. Without a source the trainer draws from its own generator, seeded from the clock.
std::unique_ptr<TrainerProgram> StartUp(std::unique_ptr<core::RandomSource> random = nullptr);

} // namespace trainer
