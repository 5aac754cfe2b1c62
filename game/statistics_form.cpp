#include "statistics_form.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/texts.h"
#include "main_form.h"

namespace game {

namespace {

constexpr int NameRightEdge = 48;
constexpr int ValueRightEdge = 80;
constexpr int TopOfWonRow = 8;
constexpr int RowHeight = 16;

// A right-aligned label is placed by its right edge, which it keeps whatever its text.
forms::Label* CreateRightAligned(QWidget* parent, int number, int rightEdge, int top, const QString& text) {
    const QByteArray name = "Label" + QByteArray::number(number);
    return new forms::Label(parent, name.constData(), rightEdge, top, 0, text,
                            {forms::SansSerif(11), forms::clWindowText, forms::Label::KeptEdge::Right});
}

} // namespace

TForm6::TForm6(TForm1& main) : Main(main) {
    forms::MakeSecondaryWindow(*this, "TForm6", QStringLiteral("Статистика"), 385, 214, 123, 312);
    // Line 16, the games won, is the top row and line 1 the bottom one.
    for (int line = 1; line <= ResultLineCount; ++line) {
        const int top = TopOfWonRow + RowHeight * (ResultLineCount - line);
        const QString name = line == WonGamesLine ? QStringLiteral("Выиграл") : QString::number(line);
        const auto index = static_cast<std::size_t>(line - 1);
        NameLabels[index] = CreateRightAligned(this, ResultLineCount + line, NameRightEdge, top, name);
        ValueLabels[index] = CreateRightAligned(this, line, ValueRightEdge, top, QStringLiteral("Label1"));
    }
}

forms::Label* TForm6::ValueLabel(int line) const {
    return ValueLabels.at(static_cast<std::size_t>(line - 1));
}

forms::Label* TForm6::NameLabel(int line) const {
    return NameLabels.at(static_cast<std::size_t>(line - 1));
}

void TForm6::FormShow() {
    LoadResultCounts(Main.ResultCounts);
    for (int line = 1; line <= ResultLineCount; ++line)
        ValueLabel(line)->SetText(forms::FromBase(Main.ResultCounts[static_cast<std::size_t>(line - 1)]));
}

} // namespace game
