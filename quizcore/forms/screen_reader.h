#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QAction;
class QPushButton;
class QWidget;

namespace forms {

// Once per program: the windows' labels and named menu commands are read out as the code names them
// (forms::Label's spoken text and silence, SetSpokenName) instead of by their bare visible texts.
void InstallScreenReaderNames();

// How a screen reader presents a window, such as an alert whose text it reads out when it appears. Set
// before the window is first shown.
void ReadWindowAs(QWidget& window, QAccessible::Role role);

// A button's description as a screen reader hears it, worked out each time it asks; no change of it is
// announced. Set before the button is first read.
void DescribeAsAsked(QPushButton& button, std::function<QString()> description);

// The name a screen reader gives a menu bar command whose visible text says too little ("?").
void SetSpokenName(QAction& action, const QString& name);

} // namespace forms
