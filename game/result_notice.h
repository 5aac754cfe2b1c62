#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QWidget>

namespace game {

class GameWindow;

// A notice whose showing counts how a game ended: 1 ... 15 for a game lost at that level, 16 for a
// game won. Still open from an earlier game, it only comes to the front and counts nothing.
class ResultNotice : public QWidget, public forms::Form {
public:
    forms::Label* MessageLabel = nullptr;

    // Shows the notice for the game that has just ended at `level`. The game is counted by this
    // showing alone: an error box waits inside it, and whatever shows the notice meanwhile, or later,
    // counts nothing.
    void ShowGameEnd(int level);
    void Showing() override;

protected:
    explicit ResultNotice(GameWindow& main) : Main(main) {}

private:
    GameWindow& Main;
    // The level still to be counted by the showing under way; 0 outside ShowGameEnd.
    int LevelToCount = 0;
};

} // namespace game
