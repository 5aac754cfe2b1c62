#include "statistics_form.h"

#include "forms/form.h"

namespace game {

TForm6::TForm6(TForm1& main) : Main(main) {
    forms::MakeSecondaryWindow(*this, "TForm6", QStringLiteral("Статистика"), 385, 214, 123, 312);
}

} // namespace game
