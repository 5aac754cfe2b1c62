#include "forms/form.h"
#include "forms/identity.h"
#include "game_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::InitApplication();
    forms::SetIdentity(QStringLiteral("lumerka-game"), QStringLiteral(LUMERKA_DESKTOP_ID));
    const auto program = game::StartUp();
    return QApplication::exec();
}
