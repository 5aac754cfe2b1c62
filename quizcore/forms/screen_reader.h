#pragma once

#include <QString>

class QAction;

namespace forms {

// Once per program: the windows' labels and named menu commands are read out as the code names them
// (forms::Label's spoken text and silence, SetSpokenName) instead of by their bare visible texts.
void InstallScreenReaderNames();

// The name a screen reader gives a menu bar command whose visible text says too little ("?").
void SetSpokenName(QAction& action, const QString& name);

} // namespace forms
