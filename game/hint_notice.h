#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QWidget>

namespace game {

// The notice of the two 75% hints; NamedAnswerLabel holds the answer the last of them named.
class HintNotice : public QWidget, public forms::Form {
    Q_OBJECT
public:
    HintNotice();

    // The designed outer width and the left edge of the named answer, which is cut at the right edge.
    static constexpr int OuterWidth = 389;
    static constexpr int AnswerLeft = 24;

    forms::Label* ClaimLabel = nullptr;
    forms::Label* NamedAnswerLabel = nullptr;
    forms::Label* WarningLabel = nullptr;
};

} // namespace game
