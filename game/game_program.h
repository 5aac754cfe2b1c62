#pragma once

#include "core/random_source.h"

#include <memory>

namespace quiz {
class CorrectAnswerNotice;
}

namespace game {

class GameWindow;
class LossNotice;
class WinNotice;
class HintNotice;
class StatisticsWindow;

// The six windows of the game, created once at start-up and kept until the program ends.
struct GameProgram {
    GameProgram();
    ~GameProgram();
    std::unique_ptr<game::GameWindow> Window;
    std::unique_ptr<game::LossNotice> LossNotice;
    std::unique_ptr<game::WinNotice> WinNotice;
    std::unique_ptr<game::HintNotice> HintNotice;
    std::unique_ptr<game::StatisticsWindow> StatisticsWindow;
    std::unique_ptr<quiz::CorrectAnswerNotice> CorrectAnswerNotice;
};

// Creates the windows, runs the main window's creation step and shows it. Without a source the game
// draws from its own generator, seeded from the clock.
std::unique_ptr<GameProgram> StartUp(std::unique_ptr<core::RandomSource> random = nullptr);

} // namespace game
