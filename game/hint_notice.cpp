#include "hint_notice.h"

#include "hint_notice_layout.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/screen_reader.h"

namespace game {

HintNotice::HintNotice() {
    // Read out whole when it appears; set before the window is first read.
    forms::ReadWindowAs(*this, QAccessible::AlertMessage);
    forms::MakeSecondaryWindow(*this, "HintNotice", QStringLiteral("75%"), 374, 295,
                               HintNoticeLayout::OuterWidth, 125);
    const QFont font = forms::SansSerif(11);
    ClaimLabel =
        new forms::Label(this, "ClaimLabel", 24, 16, 0,
                         QStringLiteral("С вероятностью 75% можно утверждать, что правильный ответ:"),
                         {font, forms::clWindowText});
    NamedAnswerLabel = new forms::Label(this, "NamedAnswerLabel", HintNoticeLayout::AnswerLeft, 40, 0,
                                        QStringLiteral("Label2"), {font, forms::clTeal});
    WarningLabel = new forms::Label(this, "WarningLabel", 24, 64, 0,
                                    QStringLiteral("Но в 25% случаев этот ответ не верен!"),
                                    {font, forms::clWindowText});
}

} // namespace game
