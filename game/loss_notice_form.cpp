#include "loss_notice_form.h"

#include "forms/form.h"

namespace game {

TForm2::TForm2(TForm1& main) : Main(main) {
    forms::MakeSecondaryWindow(*this, "TForm2", QStringLiteral("Вы проиграли 8-((("), 392, 293, 239, 95);
}

} // namespace game
