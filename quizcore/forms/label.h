#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace forms {

// A label that takes the size of its text and keeps its left or its right edge when the text changes.
// An opaque label paints its box in the button-face colour first; a transparent one draws its text alone.
// The designed line height of a font: a quarter taller than its character height (13 pixels for 11,
// 16 for 13, 20 for 16).
int DesignedLineHeight(const QFont& font);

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

    // What a screen reader says for the label: its accessible name when one is set, else `format` with
    // the label's text for %1 (SetSpokenForm), else the text itself.
    void SetSpokenForm(const QString& format);
    QString SpokenText() const;
    // A label that only repeats what another one already says, left out of the reading.
    void SetSilent();
    bool IsSilent() const { return Silent; }

private:
    KeptEdge Edge;
    int EdgeX;
    QString SpokenForm;
    bool Silent = false;
};

} // namespace forms
