#include "forms/label.h"

#include "forms/colors.h"

#include <QFontMetrics>

#include <algorithm>

namespace forms {

// The layout was designed with a face of more leading than the bundled one; without this, opaque labels
// would come out a pixel or more short.
int DesignedLineHeight(const QFont& font) {
    return font.pixelSize() + font.pixelSize() / 4;
}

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

void Label::SetSpokenForm(const QString& format) {
    SpokenForm = format;
}

QString Label::SpokenText() const {
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!SpokenForm.isEmpty())
        return SpokenForm.arg(text());
    return text();
}

void Label::SetSilent() {
    Silent = true;
}

} // namespace forms
