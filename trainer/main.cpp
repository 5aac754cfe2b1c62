#include "forms/form.h"
#include "forms/identity.h"
#include "trainer_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::InitApplication();
    forms::SetIdentity(QStringLiteral("lumerka-trainer"), QStringLiteral(LUMERKA_DESKTOP_ID));
    const auto program = trainer::StartUp();
    return QApplication::exec();
}
