#pragma once

#include "answer_rules.h"
#include "base_file.h"
#include "format_rules.h"
#include "problem_list.h"
#include "text_fit.h"

namespace basecheck {

// Every rule of the checker over records given one at a time, in file order: what it keeps of each
// record is a few hashes and numbers, so a base of any size within the reader's bounds is checked in
// time and memory that grow with it, and a report of at most ProblemList::MaxShown findings.
class BaseCheck {
public:
    explicit BaseCheck(const TextFit& fit);

    void Add(const BaseRecord& record);
    // The same with what the record's own texts show already found, by OwnFindings.
    void Add(const BaseRecord& record, const std::vector<Problem>& ownFindings);
    // The findings of the rules that look at one record alone, its lines counted as if it began the
    // file: what an editor may keep for a record it has not changed.
    static std::vector<Problem> OwnFindings(const BaseRecord& record, const TextFit& fit);
    // The rules that need the whole base; call once, after the last record.
    void Finish(const BaseFileFacts& facts);

    const LevelCounts& Counts() const { return LevelsCounted; }
    const ProblemList& Problems() const { return Found; }

private:
    // The rules across records, and what OfRecord holds of this one into the list.
    void AddAcross(const BaseRecord& record);

    const TextFit& Fit;
    LevelCounts LevelsCounted{};
    RepeatedQuestions Questions;
    SharedAnswers Answers;
    SharedOptions Options;
    ProblemList Found;
    std::vector<Problem> OfRecord;
};

} // namespace basecheck
