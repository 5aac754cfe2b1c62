#include "countdown.h"

#include "core/integer_text.h"
#include "forms/colors.h"
#include "forms/fonts.h"

namespace game {

namespace {
const QString FullTime = QStringLiteral("60");
} // namespace

Countdown::Countdown(QWidget* parent, QObject* timerOwner) {
    const forms::Label::Style style{forms::SansSerif(11, true), forms::clAqua};
    SecondsLeftLabel = new forms::Label(parent, "SecondsLeftLabel", 552, 275, 15, FullTime, style);
    SecondsBeforeLabel =
        new forms::Label(parent, "SecondsBeforeLabel", 496, 275, 56, QStringLiteral("осталось"), style);
    SecondsAfterLabel =
        new forms::Label(parent, "SecondsAfterLabel", 568, 275, 22, QStringLiteral("сек"), style);
    // Read as one text: the words around the number say nothing on their own.
    SecondsLeftLabel->SetSpokenForm(QStringLiteral("Осталось %1 сек"));
    SecondsBeforeLabel->SetSilent();
    SecondsAfterLabel->SetSilent();

    Timer = new QTimer(timerOwner);
    Timer->setObjectName(QStringLiteral("CountdownTimer"));
    Timer->setInterval(1000);
}

void Countdown::Restart() {
    SecondsLeftLabel->SetText(FullTime);
}

bool Countdown::TakeOneSecond() {
    const std::int32_t secondsLeft = core::StrToInt(SecondsLeftLabel->text().toStdString());
    if (secondsLeft - 1 < 0)
        return false;
    SecondsLeftLabel->SetText(QString::number(secondsLeft - 1));
    return true;
}

} // namespace game
