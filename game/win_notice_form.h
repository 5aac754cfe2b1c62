#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QWidget>

namespace game {

class TForm1;

// The win notice: showing it counts a won game (the main window's Level is 16 by then).
class TForm3 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    explicit TForm3(TForm1& main);

    forms::Label* Label1 = nullptr;

    void FormShow() override;

private:
    TForm1& Main;
};

} // namespace game
