#include "loss_notice.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/screen_reader.h"

namespace game {

LossNotice::LossNotice(GameWindow& main) : ResultNotice(main) {
    // Read out whole when it appears; set before the window is first read.
    forms::ReadWindowAs(*this, QAccessible::AlertMessage);
    forms::MakeSecondaryWindow(*this, "LossNotice", QStringLiteral("Вы проиграли 8-((("), 392, 293, 239, 95);
    MessageLabel = new forms::Label(this, "MessageLabel", 16, 16, 0, QStringLiteral("Сабж собственно..."),
                                    {forms::SansSerif(20, true), forms::clFuchsia});
}

} // namespace game
