// Starts a window as a program's main() does and ends the process as soon as the label that matters
// has painted: `game`'s first question, or for the floor a bare window with one label.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>

#include <unistd.h>

#ifdef PROBE_GAME
#include "forms/form.h"
#include "forms/identity.h"
#include "game_program.h"
#endif

namespace {

class EndAfterFirstPaint : public QObject {
public:
    explicit EndAfterFirstPaint(QString target) : Target(std::move(target)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == Target)
            // Queued, so that the paint is finished and flushed to the screen first.
            QMetaObject::invokeMethod(
                qApp, [] { ::_exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    QString Target;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
#ifdef PROBE_GAME
    application.installEventFilter(new EndAfterFirstPaint(QStringLiteral("QuestionLabel")));
    forms::InitApplication();
    forms::SetIdentity(QStringLiteral("lumerka-game"), QStringLiteral(LUMERKA_DESKTOP_ID));
    const auto program = game::StartUp();
#else
    application.installEventFilter(new EndAfterFirstPaint(QStringLiteral("Label")));
    QWidget window;
    window.resize(666, 487);
    QLabel label(QStringLiteral("Вопрос"), &window);
    label.setObjectName(QStringLiteral("Label"));
    window.show();
#endif
    return QApplication::exec();
}
