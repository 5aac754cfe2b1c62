#include "forms/session_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include <system_error>
#include <thread>

namespace forms {

namespace {

// Owns the thread that waits for the connection; the application's end waits for it in turn, so that it
// never outlives the bus it asked for.
class SessionBusConnector : public QObject {
public:
    explicit SessionBusConnector(QObject* parent)
        : QObject(parent), Worker([] { QDBusConnection::sessionBus(); }) {}
    ~SessionBusConnector() override { Worker.join(); }

private:
    std::thread Worker;
};

bool BridgeUsesSessionBus() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

void ConnectSessionBusAhead() {
    if (!BridgeUsesSessionBus())
        return;
    try {
        new SessionBusConnector(qApp);
    } catch (const std::system_error&) {
        // No thread to spare: the bridge connects when it first needs to, as it would without this.
    }
}

} // namespace forms
