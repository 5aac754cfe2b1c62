#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QWidget>

namespace game {

class GameWindow;

// A notice whose showing counts how the game ended, at the main window's Level: 1 ... 15 for a game
// lost there, 16 for a game won. Shown again while it is open, it counts nothing.
class ResultNotice : public QWidget, public forms::Form {
public:
    forms::Label* MessageLabel = nullptr;

    void Showing() override;

protected:
    explicit ResultNotice(GameWindow& main) : Main(main) {}

private:
    GameWindow& Main;
};

} // namespace game
