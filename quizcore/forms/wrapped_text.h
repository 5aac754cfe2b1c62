#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

class QTextLayout;

namespace forms {

// A fixed box of word-wrapped plain text from its top left corner, its lines a fixed pitch apart: the
// designed line height, which the bundled face's own line spacing does not give. What falls below the
// box is cut at its edge.
class WrappedText : public QLabel {
    Q_OBJECT
public:
    WrappedText(QWidget* parent, const char* name, const QString& text, const QFont& font, int linePitch);

    struct Extent {
        int Lines = 0;
        // The widest line: more than the width where a word alone is wider.
        int Width = 0;
    };
    // How `text` lays out in `width` pixels in `font`, exactly as the box draws it.
    static Extent Measure(const QString& text, const QFont& font, int width);

    int LinePitch() const { return Pitch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Pitch;
};

} // namespace forms
