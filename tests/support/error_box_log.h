#pragma once

#include <QString>
#include <QStringList>

namespace testing_support {

// Replaces the modal error box by a log, so that no test waits for a click.
void RecordErrorBoxes();
QStringList& ErrorBoxTexts();

} // namespace testing_support
