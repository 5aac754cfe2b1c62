#pragma once

#include "forms/label.h"

#include <QTimer>

namespace game {

// The time a question may take: the seconds left between their two words, and the one-second timer
// that counts them down from start-up to the end of the program. The seconds left are the label's
// text; there is no other copy of them.
class Countdown {
public:
    Countdown(QWidget* parent, QObject* timerOwner);

    forms::Label* SecondsBeforeLabel = nullptr;
    forms::Label* SecondsLeftLabel = nullptr;
    forms::Label* SecondsAfterLabel = nullptr;
    QTimer* Timer = nullptr;

    // The whole time again, for a new question.
    void Restart();
    // Takes one second off the time left; false, and nothing changed, when no second was left.
    bool TakeOneSecond();
};

} // namespace game
