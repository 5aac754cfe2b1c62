#include "record_check.h"

#include "base_check.h"

namespace editor {

RecordCheck CheckRecords(const QuestionRecords& records, const basecheck::TextFit& fit) {
    basecheck::BaseCheck check(fit);
    basecheck::BaseRecord line;
    for (std::size_t at = 0; at < records.size(); ++at) {
        line.FirstLine = static_cast<int>(at * basecheck::LinesPerRecord) + 1;
        const auto lines = LinesOf(records[at]);
        line.Lines.assign(lines.begin(), lines.end());
        check.Add(line);
    }
    check.Finish({});
    RecordCheck result;
    result.Total = check.Problems().Total();
    result.Warnings = check.Problems().Warnings();
    for (basecheck::Problem& problem : check.Problems().Shown()) {
        RecordProblem& placed = result.Problems.emplace_back();
        placed.Kind = problem.Kind;
        placed.Warning = problem.IsWarning();
        placed.Message = std::move(problem.Message);
        placed.BaseLine = problem.Line;
        if (problem.Line > 0) {
            const auto index = static_cast<std::size_t>(problem.Line - 1);
            placed.Record = index / basecheck::LinesPerRecord;
            // A finding on a record's first line is of its question, or of the record as a whole.
            const bool whole = problem.Kind == basecheck::ProblemKind::RepeatedQuestion ||
                               problem.Kind == basecheck::ProblemKind::SharedOptions ||
                               (problem.Kind == basecheck::ProblemKind::GiveAway && index % 6 == 0);
            placed.Field =
                whole ? RecordField::Whole : static_cast<RecordField>(index % basecheck::LinesPerRecord);
        }
    }
    return result;
}

} // namespace editor
