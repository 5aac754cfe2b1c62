#include "error_box_log.h"

#include "forms/error_box.h"

namespace testing_support {

QStringList& ErrorBoxTexts() {
    static QStringList texts;
    return texts;
}

void RecordErrorBoxes() {
    forms::SetErrorBoxRecorder([](const QString& text) { ErrorBoxTexts().append(text); });
}

} // namespace testing_support
