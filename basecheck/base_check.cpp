#include "base_check.h"

#include "give_away_rules.h"
#include "width_rules.h"

namespace basecheck {

BaseCheck::BaseCheck(const TextFit& fit) : Fit(fit) {}

namespace {

void FindOwn(const BaseRecord& record, const TextFit& fit, std::vector<Problem>& found) {
    CheckRecordFormat(record, found);
    CheckGiveAway(record, found);
    CheckRecordWidths(record, fit, found);
}

} // namespace

std::vector<Problem> BaseCheck::OwnFindings(const BaseRecord& record, const TextFit& fit) {
    std::vector<Problem> found;
    FindOwn(record, fit, found);
    for (Problem& problem : found)
        problem.Line -= record.FirstLine - 1;
    return found;
}

void BaseCheck::Add(const BaseRecord& record) {
    OfRecord.clear();
    FindOwn(record, Fit, OfRecord);
    AddAcross(record);
}

void BaseCheck::Add(const BaseRecord& record, const std::vector<Problem>& ownFindings) {
    OfRecord.clear();
    for (const Problem& own : ownFindings)
        OfRecord.push_back({own.Kind, own.Line + record.FirstLine - 1, own.Message});
    AddAcross(record);
}

void BaseCheck::AddAcross(const BaseRecord& record) {
    ++LevelsCounted[static_cast<std::size_t>(record.Level())];
    Questions.Add(record, OfRecord);
    for (Problem& problem : OfRecord)
        Found.Add(std::move(problem));
    Answers.Add(record);
    Options.Add(record);
}

void BaseCheck::Finish(const BaseFileFacts& facts) {
    OfRecord.clear();
    CheckFileLayout(facts, LevelsCounted, OfRecord);
    for (Problem& problem : OfRecord)
        Found.Add(std::move(problem));
    const auto add = [this](Problem&& problem) { Found.Add(std::move(problem)); };
    Answers.Finish(add);
    Options.Finish(add);
}

} // namespace basecheck
