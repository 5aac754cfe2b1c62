#include "check_base.h"

#include "answer_rules.h"
#include "base_report.h"
#include "format_rules.h"
#include "width_rules.h"

#include "core/quiz_error.h"

#include <new>

namespace basecheck {

namespace {

// The name every message of the check starts with, as the program is installed.
constexpr char ProgramName[] = "lumerka-basecheck";

ExitStatus CheckReadBase(const std::string& path, std::ostream& out, std::ostream& err) {
    BaseFile base;
    try {
        base = ReadBaseFile(path);
    } catch (const core::QuizError& error) {
        err << ProgramName << ": не удалось прочитать " << path << ": " << error.what() << '\n';
        return Unreadable;
    }
    // Read as Windows-1251, a UTF-8 file would give nothing but false findings.
    if (base.Utf8) {
        WriteUtf8Report(out, path);
        return ProblemsFound;
    }
    std::vector<Problem> problems = CheckFormat(base);
    const std::vector<Problem> shared = CheckSharedAnswers(base);
    problems.insert(problems.end(), shared.begin(), shared.end());
    const std::vector<Problem> widths = CheckWidths(base, TextFit());
    problems.insert(problems.end(), widths.begin(), widths.end());
    const bool clean = problems.empty();
    WriteReport(out, path, CountLevels(base), std::move(problems));
    return clean ? NoProblem : ProblemsFound;
}

} // namespace

ExitStatus CheckBase(const std::string& path, std::ostream& out, std::ostream& err) {
    // A base too large for memory is a file that cannot be checked, not a crash.
    try {
        return CheckReadBase(path, out, err);
    } catch (const std::bad_alloc&) {
        err << ProgramName << ": не хватило памяти, чтобы проверить " << path << '\n';
        return Unreadable;
    }
}

} // namespace basecheck
