#include "win_notice.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/screen_reader.h"

namespace game {

WinNotice::WinNotice(GameWindow& main) : ResultNotice(main) {
    // Read out whole when it appears; set before the window is first read.
    forms::ReadWindowAs(*this, QAccessible::AlertMessage);
    forms::MakeSecondaryWindow(*this, "WinNotice", QStringLiteral("Выиграл!!!"), 374, 297, 297, 84);
    MessageLabel =
        new forms::Label(this, "MessageLabel", 16, 8, 0, QStringLiteral("Ты выиграл собственно!!! 8-)))"),
                         {forms::SansSerif(16, true), forms::clTeal});
}

} // namespace game
