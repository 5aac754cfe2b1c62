#pragma once

#include "core/random_source.h"

#include <memory>

namespace quiz {
class TForm7;
}

namespace game {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm6;

// The six windows of the game, created once at start-up and kept until the program ends.
struct GameProgram {
    GameProgram();
    ~GameProgram();
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm6> Form6;
    std::unique_ptr<quiz::TForm7> Form7;
};

// Creates the windows, runs the main window's creation step and shows it. Without a source the game
// draws from its own generator, seeded from the clock.
std::unique_ptr<GameProgram> StartUp(std::unique_ptr<core::RandomSource> random = nullptr);

} // namespace game
