#include "forms/wrapped_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Lays the text out in lines of `width` pixels, broken at blanks, tabs expanded as a label expands them.
// Returns the width of the widest line.
qreal LayOut(QTextLayout& layout, int width, int pitch) {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTabStopDistance(QFontMetricsF(layout.font()).horizontalAdvance(QLatin1Char('x')) * 8);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (int row = 0;; ++row) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, row * pitch));
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

QString WithLineSeparators(QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

WrappedText::WrappedText(QWidget* parent, const char* name, const QString& text, const QFont& font,
                         int linePitch)
    : QLabel(text, parent), Pitch(linePitch) {
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(font);
}

WrappedText::Extent WrappedText::Measure(const QString& text, const QFont& font, int width) {
    QTextLayout layout(WithLineSeparators(text), font);
    const qreal widest = LayOut(layout, width, 0);
    return {layout.lineCount(), static_cast<int>(std::ceil(widest))};
}

void WrappedText::paintEvent(QPaintEvent*) {
    QTextLayout layout(WithLineSeparators(text()), font());
    LayOut(layout, width(), Pitch);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

} // namespace forms
