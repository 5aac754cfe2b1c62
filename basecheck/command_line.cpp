#include "command_line.h"

#include "check_base.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace basecheck {

namespace {

// The parser sees the arguments as Unicode, which loses bytes that are not UTF-8; the file name is
// therefore taken from the raw arguments. With flag options only, it is the one argument that is not
// an option: one after "--", a lone "-", or one that does not start with "-".
std::string FileArgument(const std::vector<std::string>& arguments) {
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--")
            optionsEnded = true;
        else if (optionsEnded || argument == "-" || !argument.starts_with('-'))
            return argument;
    }
    return {};
}

} // namespace

int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const std::string name = QCoreApplication::applicationName().toStdString();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Проверяет файл базы вопросов: считает записи каждого уровня и перечисляет проблемы\n"
                       "в виде «файл:строка: что не так». Код выхода: 0 — проблем нет (предупреждения\n"
                       "не в счёт), 1 — они есть,"
                       "2 — файл не удалось прочитать."));
    parser.addPositionalArgument(QStringLiteral("ФАЙЛ"), QStringLiteral("файл базы, например base.txt"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию."));
    parser.addOption(help);
    parser.addOption(version);

    QStringList list{QString::fromStdString(name)};
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    const std::string more = "Справка: " + name + " --help\n";
    if (!parser.parse(list)) {
        err << name << ": " << parser.errorText().toStdString() << '\n' << more;
        return Unreadable;
    }
    if (parser.isSet(help)) {
        out << parser.helpText().toStdString();
        return NoProblem;
    }
    if (parser.isSet(version)) {
        out << name << ' ' << QCoreApplication::applicationVersion().toStdString() << '\n';
        return NoProblem;
    }
    if (parser.positionalArguments().size() != 1) {
        err << name << ": нужно указать один файл базы\n" << more;
        return Unreadable;
    }
    return CheckBase(FileArgument(arguments), out, err);
}

} // namespace basecheck
