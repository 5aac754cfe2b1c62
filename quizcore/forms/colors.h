#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace forms {

inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clRed{255, 0, 0};
inline const QColor clAqua{0, 255, 255};
inline const QColor clLime{0, 255, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clTeal{0, 128, 128};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clBlack{0, 0, 0};
// The classic system colours the windows were designed in. The parts whose colours the design fixes
// (the ladder, the notices of a game's end and of the 75% hint) keep them on every desktop.
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clWindow{255, 255, 255};

// A system colour as the desktop gives it: Window (button face, a window's background), WindowText,
// Base (a text box's background) or Text. Qt's built-in palette stands for a desktop that gives none,
// and the classic colour is taken then.
QColor SystemColour(QPalette::ColorRole role);

// A window in the desktop's colours: its background and text, and what its controls inherit.
void UseDesktopColours(QWidget& window);

} // namespace forms
