#include "forms/identity.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

namespace forms {

namespace {

// The icons are the ones the icon theme installs at the sizes a task bar or a switcher draws a window's
// icon, compiled in so that a window has its icon also where the theme has none (an uninstalled build,
// a prefix outside the theme's search path). They stay decoded for the program's life.
QIcon WindowIcon(const QString& desktopId) {
    QIcon icon;
    for (const int size : {48, 128})
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(desktopId));
    return icon;
}

// Gives the windows their icon once the first of them has painted. Decoding the icon's sizes and
// handing them to the window system takes longer than drawing the first question; the window gets its
// icon a moment later, and every window made after that gets it from the start.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QString desktopId) : QObject(qApp), DesktopId(std::move(desktopId)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // Low priority: after whatever the paint itself has queued.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        QApplication::setWindowIcon(WindowIcon(DesktopId));
        deleteLater();
        return true;
    }

private:
    const QString DesktopId;
};

} // namespace

void SetIdentity(const QString& name, const QString& desktopId) {
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(LUMERKA_VERSION));
    if (desktopId.isEmpty())
        return;
    QGuiApplication::setDesktopFileName(desktopId);
    new IconAfterFirstPaint(desktopId);
}

} // namespace forms
