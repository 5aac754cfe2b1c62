#include "hint_notice_form.h"

#include "forms/form.h"

namespace game {

TForm4::TForm4() {
    forms::MakeSecondaryWindow(*this, "TForm4", QStringLiteral("75%"), 374, 295, 389, 125);
}

} // namespace game
