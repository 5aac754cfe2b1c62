#include "base_check.h"

#include "give_away_rules.h"
#include "width_rules.h"

namespace basecheck {

BaseCheck::BaseCheck(const TextFit& fit) : Fit(fit) {}

void BaseCheck::Add(const BaseRecord& record) {
    ++LevelsCounted[static_cast<std::size_t>(record.Level())];
    OfRecord.clear();
    CheckRecordFormat(record, OfRecord);
    Questions.Add(record, OfRecord);
    CheckGiveAway(record, OfRecord);
    CheckRecordWidths(record, Fit, OfRecord);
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
