#include "forms/colors.h"

#include <QApplication>
#include <QWidget>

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

} // namespace

QColor SystemColour(QPalette::ColorRole role) {
    const QPalette desktop = QApplication::palette();
    return IsQtsOwnPalette(desktop) ? ClassicColour(role) : desktop.color(role);
}

void UseDesktopColours(QWidget& window) {
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, SystemColour(QPalette::Window));
    colours.setColor(QPalette::WindowText, SystemColour(QPalette::WindowText));
    window.setPalette(colours);
}

} // namespace forms
