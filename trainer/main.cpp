#include "forms/form.h"
#include "trainer_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::InitApplication();
    const auto program = trainer::StartUp();
    return QApplication::exec();
}
