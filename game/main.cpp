#include "forms/form.h"
#include "game_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::InitApplication();
    const auto program = game::StartUp();
    return QApplication::exec();
}
