#pragma once

#include <QFont>

namespace forms {

// Registers the bundled Liberation Sans, the windows' face in place of the designed "MS Sans Serif", so
// that every machine lays the windows out with the same metrics.
void RegisterBundledFonts();

// The windows' face at a character height in pixels.
QFont SansSerif(int pixelHeight, bool bold = false);

} // namespace forms
