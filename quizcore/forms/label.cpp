#include "forms/label.h"

#include "forms/colors.h"

#include <QFontMetrics>

namespace forms {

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
    setGeometry(left, y(), width, metrics.height());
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
