#include "record_check.h"

#include "base_check.h"

#include <algorithm>

namespace editor {

namespace {

basecheck::BaseRecord LinesAt(const QuestionRecord& record, std::size_t index) {
    basecheck::BaseRecord lines;
    lines.FirstLine = static_cast<int>(index * basecheck::LinesPerRecord) + 1;
    const auto texts = LinesOf(record);
    lines.Lines.assign(texts.begin(), texts.end());
    return lines;
}

std::string KeyOf(const QuestionRecord& record) {
    std::string key;
    for (const std::string& line : LinesOf(record)) {
        key += line;
        key += '\n';
    }
    return key;
}

RecordProblem Placed(basecheck::Problem&& problem) {
    RecordProblem placed;
    placed.Kind = problem.Kind;
    placed.Warning = problem.IsWarning();
    placed.Message = std::move(problem.Message);
    placed.BaseLine = problem.Line;
    if (problem.Line > 0) {
        const auto index = static_cast<std::size_t>(problem.Line - 1);
        placed.Record = index / basecheck::LinesPerRecord;
        // A finding on a record's first line is of its question, or of the record as a whole.
        const bool whole =
            problem.Kind == basecheck::ProblemKind::RepeatedQuestion ||
            problem.Kind == basecheck::ProblemKind::SharedOptions ||
            (problem.Kind == basecheck::ProblemKind::GiveAway && index % basecheck::LinesPerRecord == 0);
        placed.Field =
            whole ? RecordField::Whole : static_cast<RecordField>(index % basecheck::LinesPerRecord);
    }
    return placed;
}

} // namespace

RecordChecker::RecordChecker(const basecheck::TextFit& fit) : Fit(fit) {}

const std::vector<basecheck::Problem>& RecordChecker::OwnFindings(const QuestionRecord& record) {
    std::string key = KeyOf(record);
    const auto known = Known.find(key);
    if (known != Known.end())
        return known->second;
    return Known.emplace(std::move(key), basecheck::BaseCheck::OwnFindings(LinesAt(record, 0), Fit))
        .first->second;
}

void RecordChecker::Measure(const QuestionRecords& records, std::size_t from, std::size_t count) {
    for (std::size_t at = from; at < std::min(records.size(), from + count); ++at)
        OwnFindings(records[at]);
}

RecordCheck RecordChecker::Check(const QuestionRecords& records) {
    basecheck::BaseCheck check(Fit);
    // Only what the records hold now is kept, so that a long session of edits does not grow it.
    std::unordered_map<std::string, std::vector<basecheck::Problem>> stillUsed;
    for (std::size_t at = 0; at < records.size(); ++at) {
        const std::vector<basecheck::Problem>& own = OwnFindings(records[at]);
        check.Add(LinesAt(records[at], at), own);
        stillUsed.try_emplace(KeyOf(records[at]), own);
    }
    Known = std::move(stillUsed);
    check.Finish({});
    RecordCheck result;
    result.Total = check.Problems().Total();
    result.Warnings = check.Problems().Warnings();
    for (basecheck::Problem& problem : check.Problems().Shown())
        result.Problems.push_back(Placed(std::move(problem)));
    return result;
}

RecordCheck CheckRecords(const QuestionRecords& records, const basecheck::TextFit& fit) {
    RecordChecker checker(fit);
    return checker.Check(records);
}

} // namespace editor
