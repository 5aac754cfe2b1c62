#pragma once

#include <QFont>

namespace forms {

// Registers the bundled Liberation Sans as the face for "MS Sans Serif", so that every machine lays
// the windows out with the same metrics.
void RegisterBundledFonts();

// "MS Sans Serif" at a character height in pixels.
QFont SansSerif(int pixelHeight, bool bold = false);

} // namespace forms
