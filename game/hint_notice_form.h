#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QWidget>

namespace game {

// The notice of the two 75% hints; Label2 holds the answer the last of them named.
class TForm4 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    TForm4();

    // The designed outer width and the left edge of the named answer, which is cut at the right edge.
    static constexpr int OuterWidth = 389;
    static constexpr int AnswerLeft = 24;

    forms::Label* Label1 = nullptr;
    forms::Label* Label2 = nullptr;
    forms::Label* Label3 = nullptr;
};

} // namespace game
