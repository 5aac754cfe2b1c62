#include "command_line.h"

#include "forms/form.h"
#include "forms/identity.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    // Base authors run the check in a terminal or a build, often with no display at all.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt would take a file name such as "-style" for one of its own options.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    forms::InitApplication();
    forms::SetIdentity(QStringLiteral("lumerka-basecheck"));
    return basecheck::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
