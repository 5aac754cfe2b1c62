#include "hint_notice_form.h"

#include "forms/colors.h"
#include "forms/fonts.h"

namespace game {

TForm4::TForm4() {
    forms::MakeSecondaryWindow(*this, "TForm4", QStringLiteral("75%"), 374, 295, OuterWidth, 125);
    const QFont font = forms::SansSerif(11);
    Label1 = new forms::Label(this, "Label1", 24, 16, 0,
                              QStringLiteral("С вероятностью 75% можно утверждать, что правильный ответ:"),
                              {font, forms::clWindowText});
    Label2 =
        new forms::Label(this, "Label2", AnswerLeft, 40, 0, QStringLiteral("Label2"), {font, forms::clTeal});
    Label3 =
        new forms::Label(this, "Label3", 24, 64, 0, QStringLiteral("Но в 25% случаев этот ответ не верен!"),
                         {font, forms::clWindowText});
}

} // namespace game
