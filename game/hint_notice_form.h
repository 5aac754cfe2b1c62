#pragma once

#include "forms/form.h"

#include <QWidget>

namespace game {

// The notice of the two 75% hints.
class TForm4 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    TForm4();
};

} // namespace game
