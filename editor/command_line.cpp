/*
 * Runs the editor's batch commands without its window: parses the arguments, opens the input base,
 * then either prints its problems or writes it out in another form. IsBatchCommand only tells
 * whether a batch command is present, and RunBatchCommand does the work and gives the exit status.
 * Findings go to the out stream, and errors to the err stream under the program's name.
 */
#include "command_line.h"

#include "base_formats.h"
#include "record_check.h"

#include "core/quiz_error.h"

#include <optional>

namespace editor {

namespace {

constexpr char ProgramName[] = "lumerka-editor";
constexpr int Done = 0;
constexpr int ProblemsFound = 1;
constexpr int Failed = 2;

struct BatchArguments {
    std::string Command;
    std::vector<std::string> Paths;
    std::optional<BaseFormat> From;
    std::optional<BaseFormat> To;
};

// Throws a message for the author on an argument it cannot take.
BatchArguments Parse(const std::vector<std::string>& arguments) {
    BatchArguments parsed;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "--from" || argument == "--to") {
            // The form is the next argument, so an option in the last place has none to read;
            // without this test ++at below would index past the end.
            if (at + 1 == arguments.size())
                throw std::string("после " + argument + " нужна форма: base, master, csv или tsv");
            const std::optional<BaseFormat> format = FormatNamed(arguments[++at]);
            if (!format)
                throw std::string("неизвестная форма «" + arguments[at] + "»: base, master, csv или tsv");
            (argument == "--from" ? parsed.From : parsed.To) = format;
        } else if (argument == "--convert" || argument == "--check") {
            // A second command replaces the first. Options may stand anywhere among the paths,
            // since only the order of the paths themselves counts.
            parsed.Command = argument;
        } else {
            parsed.Paths.push_back(argument);
        }
    }
    const std::size_t needed = parsed.Command == "--convert" ? 2 : 1;
    if (parsed.Paths.size() != needed)
        throw std::string(parsed.Command == "--convert" ? "--convert ждёт два пути: откуда и куда"
                                                        : "--check ждёт один путь");
    return parsed;
}

int Check(const OpenedBase& base, const std::string& path, std::ostream& out) {
    const basecheck::TextFit fit;
    const RecordCheck check = CheckRecords(base.Records, fit);
    for (const RecordProblem& problem : check.Problems) {
        // In a base.txt the lines are the file's own, as lumerka-basecheck gives them; another form has
        // records, not those lines.
        const bool lines = base.Format == BaseFormat::BaseText;
        out << path;
        if (problem.Record != RecordProblem::NoRecord) {
            // BaseLine is printed as it comes, but Record counts from 0, so record 0 is shown as
            // 1.
            if (lines)
                out << ':' << problem.BaseLine;
            else
                out << ": запись " << problem.Record + 1;
        }
        out << (problem.Warning ? ": предупреждение: " : ": ")
            << (lines ? problem.Message : InRecordTerms(problem.Message, problem.Record)) << '\n';
    }
    // Both counts come from the totals, as Problems may hold fewer entries than were found. With
    // Total 5 and Warnings 2 there are 3 faults and the status is 1; with warnings alone it is 0.
    const std::size_t faults = check.Total - check.Warnings;
    if (faults == 0)
        out << "Проблем не найдено.\n";
    else
        out << "Проблем: " << faults << ".\n";
    if (check.Warnings > 0)
        out << "Предупреждений: " << check.Warnings << ".\n";
    if (check.Problems.size() < check.Total)
        out << "Показаны первые " << check.Problems.size() << " из " << check.Total << " по порядку строк.\n";
    return faults == 0 ? Done : ProblemsFound;
}

} // namespace

bool IsBatchCommand(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--convert" || argument == "--check")
            return true;
    }
    return false;
}

int RunBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    BatchArguments parsed;
    // Parse throws a bare std::string, which a handler for std::exception would not catch.
    try {
        parsed = Parse(arguments);
    } catch (const std::string& message) {
        err << ProgramName << ": " << message << '\n';
        return Failed;
    }
    const std::string& in = parsed.Paths[0];
    OpenedBase base;
    try {
        // A form given with --from wins over the one the path suggests.
        base = OpenBase(in, parsed.From.value_or(FormatOfPath(in)));
    } catch (const core::QuizError& error) {
        err << ProgramName << ": не удалось прочитать " << in << ": " << error.what() << '\n';
        return Failed;
    }
    if (parsed.Command == "--check")
        return Check(base, in, out);
    const std::string& to = parsed.Paths[1];
    try {
        // The input has been read by now, so one that cannot be opened returns before the output
        // is touched.
        SaveBase(to, parsed.To.value_or(FormatOfPath(to)), base.Records);
    } catch (const core::QuizError& error) {
        err << ProgramName << ": не удалось записать " << to << ": " << error.what() << '\n';
        return Failed;
    }
    return Done;
}

} // namespace editor
