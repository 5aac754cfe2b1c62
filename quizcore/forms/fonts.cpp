#include "forms/fonts.h"

#include "forms/resource_bytes.h"

#include <QFontDatabase>

namespace forms {

void RegisterBundledFonts() {
    // Read where they lie in the program (their resource is stored uncompressed), not copied.
    QFontDatabase::addApplicationFontFromData(
        ResourceBytes(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")));
    QFontDatabase::addApplicationFontFromData(
        ResourceBytes(QStringLiteral(":/fonts/LiberationSans-Bold.ttf")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont SansSerif(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace forms
