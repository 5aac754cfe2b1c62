// Starts a window as a program's main() does and ends the process as soon as the label that matters
// has painted: `game`'s first question, or for the floor a bare window with one label. With --idle it
// waits a while after that paint, as a player reading the question would, and prints its resident
// memory and threads, as "rss KB threads N", before it ends.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#ifdef PROBE_GAME
#include "forms/form.h"
#include "forms/identity.h"
#include "game_program.h"
#endif

namespace {

// The value of one "Name:  value" line of /proc/self/status.
QByteArray StatusField(const QByteArray& status, const QByteArray& name) {
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0);
    }
    return "?";
}

void PrintIdleFiguresAndEnd() {
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::printf("rss %s threads %s\n", StatusField(status, "VmRSS").constData(),
                StatusField(status, "Threads").constData());
    std::fflush(stdout);
    ::_exit(0);
}

class EndAfterFirstPaint : public QObject {
public:
    EndAfterFirstPaint(QString target, bool idle) : Target(std::move(target)), Idle(idle) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == Target && !Ending) {
            Ending = true;
            if (Idle)
                QTimer::singleShot(IdleMilliseconds, qApp, PrintIdleFiguresAndEnd);
            else
                // Queued, so that the paint is finished and flushed to the screen first.
                QMetaObject::invokeMethod(
                    qApp, [] { ::_exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr int IdleMilliseconds = 2000;
    QString Target;
    bool Idle;
    bool Ending = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    QApplication application(argc, argv);
#ifdef PROBE_GAME
    application.installEventFilter(new EndAfterFirstPaint(QStringLiteral("QuestionLabel"), idle));
    forms::InitApplication();
    forms::SetIdentity(QStringLiteral("lumerka-game"), QStringLiteral(LUMERKA_DESKTOP_ID));
    const auto program = game::StartUp();
#else
    application.installEventFilter(new EndAfterFirstPaint(QStringLiteral("Label"), idle));
    QWidget window;
    window.resize(666, 487);
    QLabel label(QStringLiteral("Вопрос"), &window);
    label.setObjectName(QStringLiteral("Label"));
    window.show();
#endif
    return QApplication::exec();
}
