#include "forms/error_box.h"

#include "forms/texts.h"

#include <QMessageBox>

namespace forms {

namespace {
ErrorBoxRecorder& Recorder() {
    static ErrorBoxRecorder recorder;
    return recorder;
}
} // namespace

QString ErrorBoxText(const std::string& message) {
    std::string text = message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return FromBase(text);
}

void ShowErrorBox(const std::string& message) {
    const QString text = ErrorBoxText(message);
    if (Recorder()) {
        Recorder()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SetErrorBoxRecorder(ErrorBoxRecorder recorder) {
    Recorder() = std::move(recorder);
}

} // namespace forms
