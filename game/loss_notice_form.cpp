#include "loss_notice_form.h"

#include "forms/colors.h"
#include "forms/fonts.h"

namespace game {

TForm2::TForm2(TForm1& main) : ResultNotice(main) {
    forms::MakeSecondaryWindow(*this, "TForm2", QStringLiteral("Вы проиграли 8-((("), 392, 293, 239, 95);
    Label1 = new forms::Label(this, "Label1", 16, 16, 0, QStringLiteral("Сабж собственно..."),
                              {forms::SansSerif(20, true), forms::clFuchsia});
}

} // namespace game
