#include "forms/colors.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

QColor ClassicColour(QPalette::ColorRole role) {
    switch (role) {
    case QPalette::Window:
        return clBtnFace;
    case QPalette::Base:
        return clWindow;
    default:
        return clWindowText;
    }
}

// Qt's own light palette, which stays in place where the desktop gives none. Qt's style hands out the
// desktop's palette as its standard one where there is one, so the colours themselves tell.
bool IsQtsOwnPalette(const QPalette& palette) {
    return palette.color(QPalette::Window) == QColor(0xef, 0xef, 0xef) &&
           palette.color(QPalette::WindowText) == Qt::black && palette.color(QPalette::Base) == Qt::white &&
           palette.color(QPalette::Text) == Qt::black;
}

double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The faint text of what cannot be pressed, moved towards the ordinary text just as far as it takes to
// be read against the button.
QColor Readable(const QColor& faint, const QColor& text, const QColor& behind) {
    constexpr double Enough = 4.5;
    constexpr int Steps = 20;
    QColor mixed = faint;
    // The style shades a button's face lighter and darker than its colour.
    const auto readable = [&](const QColor& colour) {
        return Contrast(colour, behind.lighter(150)) >= Enough &&
               Contrast(colour, behind.darker(150)) >= Enough;
    };
    for (int step = 1; step <= Steps && !readable(mixed); ++step) {
        const double share = static_cast<double>(step) / Steps;
        mixed.setRgbF(faint.redF() + (text.redF() - faint.redF()) * share,
                      faint.greenF() + (text.greenF() - faint.greenF()) * share,
                      faint.blueF() + (text.blueF() - faint.blueF()) * share);
    }
    return mixed;
}

} // namespace

QColor SystemColour(QPalette::ColorRole role) {
    const QPalette desktop = QApplication::palette();
    return IsQtsOwnPalette(desktop) ? ClassicColour(role) : desktop.color(role);
}

void UseDesktopColours(QWidget& window) {
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, SystemColour(QPalette::Window));
    colours.setColor(QPalette::WindowText, SystemColour(QPalette::WindowText));
    // A used hint keeps its caption readable on a desktop whose faint text is too faint; Qt's own light
    // palette keeps the designed look.
    if (!IsQtsOwnPalette(QApplication::palette()))
        colours.setColor(QPalette::Disabled, QPalette::ButtonText,
                         Readable(colours.color(QPalette::Disabled, QPalette::ButtonText),
                                  colours.color(QPalette::Active, QPalette::ButtonText),
                                  colours.color(QPalette::Disabled, QPalette::Button)));
    window.setPalette(colours);
}

} // namespace forms
