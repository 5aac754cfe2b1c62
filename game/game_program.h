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

// The six windows of the game, kept until the program ends. The main window is made at start-up; each
// of the others when it is first asked for, so that none of them delays the first question, and any
// step that shows or reads one, an error box's wait at start-up included, finds it.
class GameProgram {
public:
    GameProgram();
    ~GameProgram();
    std::unique_ptr<game::GameWindow> Window;

    game::LossNotice& LossNotice();
    game::WinNotice& WinNotice();
    game::HintNotice& HintNotice();
    game::StatisticsWindow& StatisticsWindow();
    quiz::CorrectAnswerNotice& CorrectAnswerNotice();

private:
    std::unique_ptr<game::LossNotice> LossNoticeInstance;
    std::unique_ptr<game::WinNotice> WinNoticeInstance;
    std::unique_ptr<game::HintNotice> HintNoticeInstance;
    std::unique_ptr<game::StatisticsWindow> StatisticsWindowInstance;
    std::unique_ptr<quiz::CorrectAnswerNotice> CorrectAnswerNoticeInstance;
};

// Creates the main window, runs its creation step and shows it. Without a source the game draws from
// its own generator, seeded from the clock.
std::unique_ptr<GameProgram> StartUp(std::unique_ptr<core::RandomSource> random = nullptr);

} // namespace game
