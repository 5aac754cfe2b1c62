#include "forms/form.h"

#include "forms/colors.h"
#include "forms/enter_key.h"
#include "forms/fonts.h"
#include "forms/guard.h"
#include "forms/qt_translation.h"
#include "forms/screen_reader.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace forms {

namespace {

// The last window of this program that was active; Qt's own activation events also arrive when the
// player comes back from another application, which must not count as an activation.
QPointer<QWidget>& LastActiveWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The window that ShowForm handled last, which the program wants in front and active, and the windows
// it made visible that have not reached the screen yet. Qt activates a window only once the window
// manager has mapped it, so a notice just shown would take the front from one shown after it.
QPointer<QWidget>& FrontWindow() {
    static QPointer<QWidget> window;
    return window;
}

QList<QPointer<QWindow>>& WindowsOnTheirWay() {
    static QList<QPointer<QWindow>> windows;
    return windows;
}

// A window shown earlier has reached the screen and taken the front: the last one shown gets it back.
void ReachedTheScreen(QWindow& shown) {
    if (!WindowsOnTheirWay().removeOne(&shown))
        return;
    QWidget* front = FrontWindow();
    if (front && front->isVisible() && front->windowHandle() != &shown) {
        front->raise();
        front->activateWindow();
    }
}

void Activate(QWidget& window) {
    LastActiveWindow() = &window;
    if (auto* form = dynamic_cast<Form*>(&window))
        Guarded([form] { form->Activated(); });
}

class ActivationTracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            if (auto* shown = qobject_cast<QWindow*>(watched); shown && shown->isExposed())
                ReachedTheScreen(*shown);
        }
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window != LastActiveWindow())
                Activate(*window);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ShowForm(QWidget& window) {
    const bool hidden = !window.isVisible();
    if (hidden) {
        if (auto* form = dynamic_cast<Form*>(&window))
            Guarded([form] { form->Showing(); });
    }
    // A minimised window shown again would otherwise stay a button on the task bar.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    FrontWindow() = &window;
    if (hidden && window.windowHandle() && !window.windowHandle()->isExposed())
        WindowsOnTheirWay().append(window.windowHandle());
    window.raise();
    window.activateWindow();
    // A window is shown from a step of another window of the program, so showing it is an activation.
    Activate(window);
}

bool IsActiveForm(const QWidget& window) {
    return LastActiveWindow() == &window;
}

void MakeSecondaryWindow(QWidget& window, const char* name, const QString& caption, int left, int top,
                         int outerWidth, int outerHeight) {
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    PlaceWindow(window, left, top, outerWidth, outerHeight);
    window.setFont(SansSerif(11));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, clBtnFace);
    colours.setColor(QPalette::WindowText, clWindowText);
    window.setPalette(colours);
}

void PlaceWindow(QWidget& window, int left, int top, int outerWidth, int outerHeight) {
    window.move(left, top);
    window.resize(outerWidth - FrameWidth, outerHeight - FrameHeight);
}

void InitApplication() {
    RegisterBundledFonts();
    InstallQtTranslation();
    QApplication::setFont(SansSerif(11));
    qApp->installEventFilter(new ActivationTracker(qApp));
    MakeEnterPressFocusedButtons();
    InstallScreenReaderNames();
}

} // namespace forms
