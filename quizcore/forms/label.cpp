#include "forms/label.h"

#include "forms/colors.h"

#include <QFontMetrics>

#include <algorithm>

namespace forms {

namespace {
// The layout was designed with a face whose lines are a quarter taller than its character height
// (13 pixels for 11, 16 for 13, 20 for 16); the bundled face has less leading, so opaque labels would
// come out a pixel or more short.
int DesignedLineHeight(const QFont& font) { return font.pixelSize() + font.pixelSize() / 4; }
} // namespace

Label::Label(QWidget* parent, const char* name, int left, int top, int designWidth, const QString& text,
             const Style& style)
    : QLabel(parent), Edge(style.Edge), EdgeX(style.Edge == KeptEdge::Left ? left : left + designWidth) {
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setFont(style.Font);
    setAlignment((style.Edge == KeptEdge::Left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, style.Color);
    colours.setColor(QPalette::Window, clBtnFace);
    setPalette(colours);
    setAutoFillBackground(style.Opaque);
    move(left, top);
    SetText(text);
}

void Label::SetText(const QString& text) {
    setText(text);
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text);
    const int left = Edge == KeptEdge::Left ? EdgeX : EdgeX - width;
    setGeometry(left, y(), width, std::max(metrics.height(), DesignedLineHeight(font())));
}

void Label::SetFontColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

QColor Label::FontColor() const {
    return palette().color(QPalette::WindowText);
}

} // namespace forms
