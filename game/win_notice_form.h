#pragma once

#include "forms/form.h"

#include <QWidget>

namespace game {

class TForm1;

// The win notice.
class TForm3 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    explicit TForm3(TForm1& main);

private:
    TForm1& Main;
};

} // namespace game
