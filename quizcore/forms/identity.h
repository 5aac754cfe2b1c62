#pragma once

#include <QString>

namespace forms {

// What the desktop knows the program by: its name, which is also the class of its windows, and the
// project's version; for a program with windows also its desktop entry, which a task bar uses to find
// the entry and icon, and the window icon. The two programs differ in all of them, so a task bar
// tells them apart. Call it before the first window is made.
void SetIdentity(const QString& name, const QString& desktopId = {});

} // namespace forms
