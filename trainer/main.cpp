#include "forms/form.h"
#include "forms/identity.h"
#include "trainer_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The program takes no command line, and Qt would act on its own options (-stylesheet FILE ...).
    char name[] = "trainer";
    char* qtArguments[] = {argc > 0 ? argv[0] : name, nullptr};
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, qtArguments);
    forms::InitApplication();
    forms::SetIdentity(QStringLiteral("lumerka-trainer"), QStringLiteral(LUMERKA_DESKTOP_ID));
    const auto program = trainer::StartUp();
    return QApplication::exec();
}
