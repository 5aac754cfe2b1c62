#include "check_base.h"

#include "base_check.h"
#include "base_report.h"

#include "core/quiz_error.h"

#include <new>

namespace basecheck {

namespace {

// The name every message of the check starts with, as the program is installed.
constexpr char ProgramName[] = "lumerka-basecheck";

ExitStatus CheckReadBase(const std::string& path, std::ostream& out, std::ostream& err) {
    const TextFit fit;
    BaseCheck check(fit);
    BaseFileFacts facts;
    try {
        facts = ReadBaseRecords(path, [&check](BaseRecord&& record) { check.Add(record); });
    } catch (const core::QuizError& error) {
        err << ProgramName << ": не удалось прочитать " << path << ": " << error.what() << '\n';
        return Unreadable;
    }
    // Read as Windows-1251, a UTF-8 file would give nothing but false findings.
    if (facts.Utf8) {
        WriteUtf8Report(out, path);
        return ProblemsFound;
    }
    check.Finish(facts);
    WriteReport(out, path, check.Counts(), check.Problems());
    return check.Problems().Faults() == 0 ? NoProblem : ProblemsFound;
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
