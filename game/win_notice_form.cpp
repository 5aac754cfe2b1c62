#include "win_notice_form.h"

#include "forms/colors.h"
#include "forms/fonts.h"

namespace game {

TForm3::TForm3(TForm1& main) : ResultNotice(main) {
    forms::MakeSecondaryWindow(*this, "TForm3", QStringLiteral("Выиграл!!!"), 374, 297, 297, 84);
    Label1 = new forms::Label(this, "Label1", 16, 8, 0, QStringLiteral("Ты выиграл собственно!!! 8-)))"),
                              {forms::SansSerif(16, true), forms::clTeal});
}

} // namespace game
