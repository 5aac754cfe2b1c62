#pragma once

#include "core/random_source.h"

#include <memory>

namespace quiz {
class TForm7;
}

namespace trainer {

class TForm1;

// The two windows of the trainer, created once at start-up and kept until the program ends.
struct TrainerProgram {
    TrainerProgram();
    ~TrainerProgram();
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<quiz::TForm7> Form7;
};

// Creates the main window, runs its creation step, shows it, then creates the correct-answer notice,
// hidden. Without a source the trainer draws from its own generator, seeded from the clock.
std::unique_ptr<TrainerProgram> StartUp(std::unique_ptr<core::RandomSource> random = nullptr);

} // namespace trainer
