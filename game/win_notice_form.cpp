#include "win_notice_form.h"

#include "forms/form.h"

namespace game {

TForm3::TForm3(TForm1& main) : Main(main) {
    forms::MakeSecondaryWindow(*this, "TForm3", QStringLiteral("Выиграл!!!"), 374, 297, 297, 84);
}

} // namespace game
