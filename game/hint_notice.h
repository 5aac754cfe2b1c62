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

    forms::Label* ClaimLabel = nullptr;
    forms::Label* NamedAnswerLabel = nullptr;
    forms::Label* WarningLabel = nullptr;
};

} // namespace game
