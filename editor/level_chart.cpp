/*
 * Draws one bar for each level, with the number of records above it and the level below. New
 * counts are stored, put into words for the tooltip and for screen readers, and then a repaint is
 * asked for; painting reads only the stored counts. Both the words and the colours take their
 * verdict from SupplyOf, so they agree on which levels are empty or thin.
 */
#include "level_chart.h"

#include <QPainter>

#include <algorithm>

namespace editor {

LevelChart::LevelChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LevelChart"));
    setAccessibleName(QStringLiteral("Записей на уровнях"));
    setMinimumHeight(120);
}

QSize LevelChart::sizeHint() const {
    return {360, 150};
}

void LevelChart::SetCounts(const LevelCounts& counts) {
    Shown = counts;
    QStringList parts;
    // Starts at 1 because index 0 holds the records that belong to no level.
    for (int level = 1; level < static_cast<int>(counts.size()); ++level) {
        const int records = counts[static_cast<std::size_t>(level)];
        const LevelSupply supply = SupplyOf(records);
        parts << QStringLiteral("уровень %1: %2%3")
                     .arg(level)
                     .arg(records)
                     .arg(supply == LevelSupply::Empty ? QStringLiteral(", пусто, игра не начнётся")
                          : supply == LevelSupply::Few ? QStringLiteral(", мало для разнообразия")
                                                       : QString());
    }
    setAccessibleDescription(parts.join(QStringLiteral("; ")));
    setToolTip(parts.join(QLatin1Char('\n')));
    update();
}

void LevelChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const int levels = static_cast<int>(Shown.size()) - 1;
    // The tallest bar sets the scale. The floor of 1 keeps the division below from being by zero
    // when the base is empty.
    const int most = std::max(1, *std::max_element(Shown.begin() + 1, Shown.end()));
    const int labelHeight = fontMetrics().height();
    // One label row above and one below, with 4 pixels of gap: a height of 150 and labels of 16
    // leave 114 for bars.
    const int barRoom = height() - 2 * labelHeight - 4;
    // Kept fractional so that rounding does not add up across the bars. At a width of 360 a slot
    // is 24, so bars are 20 wide and level 2 starts at 26.
    const double slot = static_cast<double>(width()) / levels;
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    for (int level = 1; level <= levels; ++level) {
        const int records = Shown[static_cast<std::size_t>(level)];
        const LevelSupply supply = SupplyOf(records);
        const int left = static_cast<int>((level - 1) * slot) + 2;
        const int barWidth = std::max(2, static_cast<int>(slot) - 4);
        // An empty level takes the full height, since a bar in proportion would have none and go
        // unseen.
        const int barHeight = supply == LevelSupply::Empty ? barRoom : records * barRoom / most;
        QColor fill = colours.color(QPalette::Highlight);
        if (supply == LevelSupply::Empty)
            fill = dark ? QColor(255, 110, 110) : QColor(200, 0, 0);
        else if (supply == LevelSupply::Few)
            fill = dark ? QColor(255, 190, 90) : QColor(190, 110, 0);
        const QRect bar(left, labelHeight + 2 + barRoom - barHeight, barWidth, barHeight);
        // Hatching tells an empty level from the fullest one, which is as tall, without relying on
        // colour.
        if (supply == LevelSupply::Empty)
            painter.fillRect(bar, QBrush(fill, Qt::BDiagPattern));
        else
            painter.fillRect(bar, fill);
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRect(left - 4, 0, barWidth + 8, labelHeight), Qt::AlignCenter,
                         QString::number(records));
        painter.drawText(QRect(left - 4, height() - labelHeight, barWidth + 8, labelHeight), Qt::AlignCenter,
                         QString::number(level));
    }
}

} // namespace editor
