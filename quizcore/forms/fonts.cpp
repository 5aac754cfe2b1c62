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
}

QFont SansSerif(int pixelHeight, bool bold) {
    // Asked for by its own name: a name the font database lacks, mapped by substitution, costs every
    // new size a search for fallback faces, 1.5 % of start-up.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace forms
