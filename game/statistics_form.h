#pragma once

#include "forms/form.h"

#include <QWidget>

namespace game {

class TForm1;

// The statistics window.
class TForm6 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    explicit TForm6(TForm1& main);

private:
    TForm1& Main;
};

} // namespace game
