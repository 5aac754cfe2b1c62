#include "statistics_window.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/screen_reader.h"
#include "forms/texts.h"
#include "game_window.h"

namespace game {

namespace {

constexpr int NameRightEdge = 48;
constexpr int ValueRightEdge = 80;
constexpr int TopOfWonRow = 8;
constexpr int RowHeight = 16;

// A right-aligned label is placed by its right edge, which it keeps whatever its text.
forms::Label* CreateRightAligned(QWidget* parent, const QByteArray& name, int rightEdge, int top,
                                 const QString& text) {
    return new forms::Label(
        parent, name.constData(), rightEdge, top, 0, text,
        {forms::SansSerif(11), forms::SystemColour(QPalette::WindowText), forms::Label::KeptEdge::Right});
}

} // namespace

StatisticsWindow::StatisticsWindow(GameWindow& main) : Main(main) {
    // Read with all its figures when it opens; set before the window is first read.
    forms::ReadWindowAs(*this, QAccessible::Dialog);
    forms::MakeSecondaryWindow(*this, "StatisticsWindow", QStringLiteral("Статистика"), 385, 214, 123, 312);
    forms::UseDesktopColours(*this);
    // Line 16, the games won, is the top row and line 1 the bottom one.
    for (int line = 1; line <= ResultLineCount; ++line) {
        const int top = TopOfWonRow + RowHeight * (ResultLineCount - line);
        const QString name = line == WonGamesLine ? QStringLiteral("Выиграл") : QString::number(line);
        const auto index = static_cast<std::size_t>(line - 1);
        NameLabels[index] =
            CreateRightAligned(this, "NameLabel" + QByteArray::number(line), NameRightEdge, top, name);
        ValueLabels[index] = CreateRightAligned(this, "ValueLabel" + QByteArray::number(line), ValueRightEdge,
                                                top, QStringLiteral("Label1"));
        // Each value is read with the line it counts; the name beside it then adds nothing.
        ValueLabels[index]->SetSpokenForm(line == WonGamesLine ? QStringLiteral("Выиграно игр: %1")
                                                               : QStringLiteral("Проиграно на уровне ") +
                                                                     name + QStringLiteral(": %1"));
        NameLabels[index]->SetSilent();
    }
}

forms::Label* StatisticsWindow::ValueLabel(int line) const {
    return ValueLabels.at(static_cast<std::size_t>(line - 1));
}

forms::Label* StatisticsWindow::NameLabel(int line) const {
    return NameLabels.at(static_cast<std::size_t>(line - 1));
}

void StatisticsWindow::Showing() {
    LoadResultCounts(Main.ResultCounts);
    for (int line = 1; line <= ResultLineCount; ++line)
        ValueLabel(line)->SetText(
            forms::FromBase(Main.ResultCounts.Lines[static_cast<std::size_t>(line - 1)]));
}

} // namespace game
