#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QWidget>

namespace game {

class TForm1;

// A notice whose showing counts how the game ended, at the main window's Level: 1 ... 15 for a game
// lost there, 16 for a game won. Shown again while it is open, it counts nothing.
class ResultNotice : public QWidget, public forms::Form {
public:
    forms::Label* Label1 = nullptr;

    void FormShow() override;

protected:
    explicit ResultNotice(TForm1& main) : Main(main) {}

private:
    TForm1& Main;
};

} // namespace game
