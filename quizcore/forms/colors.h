#pragma once

#include <QColor>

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
// The system colours, fixed so that every machine shows the same windows.
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clWindow{255, 255, 255};

} // namespace forms
