#include "forms/error_box.h"

#include "forms/texts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace forms {

namespace {
// The window icon and the close, minimise and maximise boxes beside the title, with their margins.
constexpr int CaptionButtonsWidth = 160;

ErrorBoxRecorder& Recorder() {
    static ErrorBoxRecorder recorder;
    return recorder;
}

// The narrowest the error box may be: its title bar shows the title whole.
int ErrorBoxMinimumWidth() {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return title.horizontalAdvance(ApplicationTitle) + CaptionButtonsWidth;
}
} // namespace

QString ErrorBoxText(const std::string& message) {
    std::string text = message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return FromBase(text);
}

void ShowErrorBox(const std::string& message) {
    ShowErrorBoxText(ErrorBoxText(message));
}

void ShowErrorBoxText(const QString& text) {
    if (Recorder()) {
        Recorder()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The box takes the width of its text, and a short message would leave it narrower than its own
    // title bar; the grid's width is the one thing that sets its minimum.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(ErrorBoxMinimumWidth(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

void SetErrorBoxRecorder(ErrorBoxRecorder recorder) {
    Recorder() = std::move(recorder);
}

} // namespace forms
