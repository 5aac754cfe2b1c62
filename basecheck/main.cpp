#include "check_base.h"

#include "forms/form.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "Использование: basecheck ФАЙЛ\n";
        return basecheck::Unreadable;
    }
    // Base authors run the check in a terminal or a build, often with no display at all.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt would take a file name such as "-style" for one of its own options.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    forms::InitApplication();
    return basecheck::CheckBase(argv[1], std::cout, std::cerr);
}
