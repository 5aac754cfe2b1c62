#include "forms/identity.h"

#include <QApplication>
#include <QIcon>

namespace forms {

void SetIdentity(const QString& name, const QString& desktopId) {
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(LUMERKA_VERSION));
    if (desktopId.isEmpty())
        return;
    QGuiApplication::setDesktopFileName(desktopId);
    // The icons are the ones the icon theme installs, compiled in so that a window has its icon also
    // where the theme has none (an uninstalled build, a prefix outside the theme's search path).
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(desktopId));
    QApplication::setWindowIcon(icon);
}

} // namespace forms
