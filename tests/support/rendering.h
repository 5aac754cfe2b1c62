#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

// A window as it is drawn, compared with the drawing kept under tests/renderings; with
// LUMERKA_RENDERINGS_UPDATE set the drawing is kept anew instead. Empty when they agree, else what
// differs.
QString DiffersFromKeptRendering(QWidget& window, const QString& name);

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The contrast of the text in a region of a drawing: its most common colour is what lies behind the
// text, and the colour farthest from it in luminance the text's own.
double TextContrast(const QImage& drawing, const QRect& region);

// Dark desktop palettes: Adwaita-dark as the GTK platform theme gives it, and qt6ct's "darker" scheme.
QPalette AdwaitaDark();
QPalette Qt6ctDarker();

} // namespace testing_support
