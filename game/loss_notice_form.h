#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QWidget>

namespace game {

class TForm1;

// The loss notice: showing it counts the game as lost at the main window's Level.
class TForm2 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    explicit TForm2(TForm1& main);

    forms::Label* Label1 = nullptr;

    void FormShow() override;

private:
    TForm1& Main;
};

} // namespace game
