#include "record_check.h"

#include "base_check.h"

#include <algorithm>
#include <regex>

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

// A line of the base.txt that a message names: the checker names one in these ways only.
const std::regex& LineNamed() {
    static const std::regex named(" \\(строка ([0-9]+)\\)|(записи|вопрос) строки ([0-9]+)");
    return named;
}

// A record's own findings are kept as found with the record at the base's start; the line of the
// record that a message names moves with it to where it stands.
std::vector<basecheck::Problem> MovedTo(const std::vector<basecheck::Problem>& own, std::size_t index) {
    std::vector<basecheck::Problem> moved = own;
    const int offset = static_cast<int>(index * basecheck::LinesPerRecord);
    for (basecheck::Problem& problem : moved) {
        std::string message;
        auto rest = problem.Message.cbegin();
        for (std::sregex_iterator found(problem.Message.begin(), problem.Message.end(), LineNamed()), end;
             found != end; ++found) {
            const std::smatch& match = *found;
            if (!match[1].matched)
                continue;
            message.append(rest, match[1].first);
            message += std::to_string(std::stoi(match[1].str()) + offset);
            rest = match[1].second;
        }
        message.append(rest, problem.Message.cend());
        problem.Message = std::move(message);
    }
    return moved;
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
    for (std::size_t at = 0; at < records.size(); ++at) {
        const std::vector<basecheck::Problem>& own = OwnFindings(records[at]);
        if (own.empty() || at == 0)
            check.Add(LinesAt(records[at], at), own);
        else
            check.Add(LinesAt(records[at], at), MovedTo(own, at));
    }
    // Texts that edits left behind are dropped once they outgrow the base, so that a long session of
    // edits does not grow it, yet a check after one edit does not copy every finding.
    if (Known.size() > 2 * records.size() + 1000) {
        std::unordered_map<std::string, std::vector<basecheck::Problem>> stillUsed;
        for (const QuestionRecord& record : records)
            stillUsed.try_emplace(KeyOf(record), OwnFindings(record));
        Known = std::move(stillUsed);
    }
    check.Finish({});
    RecordCheck result;
    result.Total = check.Problems().Total();
    result.Warnings = check.Problems().Warnings();
    for (basecheck::Problem& problem : check.Problems().Shown())
        result.Problems.push_back(Placed(std::move(problem)));
    return result;
}

std::string InRecordTerms(const std::string& message, std::size_t ownRecord) {
    std::string worded;
    auto rest = message.cbegin();
    for (std::sregex_iterator found(message.begin(), message.end(), LineNamed()), end; found != end;
         ++found) {
        const std::smatch& match = *found;
        worded.append(rest, match[0].first);
        rest = match[0].second;
        const bool inParentheses = match[1].matched;
        const std::size_t record =
            (std::stoul(inParentheses ? match[1].str() : match[3].str()) - 1) / basecheck::LinesPerRecord;
        const std::string number = std::to_string(record + 1);
        if (inParentheses && record != ownRecord)
            worded += " (запись " + number + ")";
        else if (!inParentheses)
            worded += match[2].str() == "записи" ? "записи " + number : "вопрос записи " + number;
    }
    worded.append(rest, message.cend());
    return worded;
}

RecordCheck CheckRecords(const QuestionRecords& records, const basecheck::TextFit& fit) {
    RecordChecker checker(fit);
    return checker.Check(records);
}

} // namespace editor
