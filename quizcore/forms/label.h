#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace forms {

// A label that takes the size of its text and keeps its left or its right edge when the text changes.
// An opaque label paints its box in the button-face colour first; a transparent one draws its text alone.
class Label : public QLabel {
    Q_OBJECT
public:
    enum class KeptEdge { Left, Right };
    struct Style {
        QFont Font;
        QColor Color;
        KeptEdge Edge = KeptEdge::Left;
        bool Opaque = false;
    };

    // `designWidth` places the right edge of a right-aligned label: left + designWidth.
    Label(QWidget* parent, const char* name, int left, int top, int designWidth, const QString& text,
          const Style& style);

    void SetText(const QString& text);
    void SetFontColor(const QColor& color);
    QColor FontColor() const;

private:
    KeptEdge Edge;
    int EdgeX;
};

} // namespace forms
