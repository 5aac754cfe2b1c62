#include "command_line.h"
#include "editor_window.h"

#include "forms/form.h"
#include "forms/identity.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool batch = editor::IsBatchCommand(arguments);
    // A batch runs in a terminal or a build, often with no display at all.
    if (batch)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt would take a file name such as "-style" for one of its own options.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    forms::InitApplication();
    if (batch) {
        forms::SetIdentity(QStringLiteral("lumerka-editor"));
        return editor::RunBatchCommand(arguments, std::cout, std::cerr);
    }
    forms::SetIdentity(QStringLiteral("lumerka-editor"), QStringLiteral(LUMERKA_DESKTOP_ID));
    editor::EditorWindow window;
    window.show();
    if (arguments.size() > 1)
        std::cerr << "lumerka-editor: откроется только одна база: " << arguments[0] << '\n';
    if (!arguments.empty())
        window.OpenPath(arguments[0]);
    return QApplication::exec();
}
