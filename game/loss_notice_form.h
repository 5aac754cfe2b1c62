#pragma once

#include "forms/form.h"

#include <QWidget>

namespace game {

class TForm1;

// The loss notice.
class TForm2 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    explicit TForm2(TForm1& main);

private:
    TForm1& Main;
};

} // namespace game
