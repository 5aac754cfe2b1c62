#pragma once

#include "question_record.h"

#include "base_problem.h"
#include "text_fit.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace editor {

// Which text of a record a finding is about.
enum class RecordField { Question, CorrectAnswer, WrongAnswer1, WrongAnswer2, WrongAnswer3, Level, Whole };

// A finding of the checker, placed on its record; the base as a whole has no record (NoRecord).
struct RecordProblem {
    static constexpr std::size_t NoRecord = static_cast<std::size_t>(-1);
    std::size_t Record = NoRecord;
    RecordField Field = RecordField::Whole;
    // The line of the base.txt the records would be saved as, as lumerka-basecheck reports it; 0 for none.
    int BaseLine = 0;
    basecheck::ProblemKind Kind{};
    bool Warning = false;
    std::string Message;
};

struct RecordCheck {
    // At most basecheck::ProblemList::MaxShown, in the order of the records.
    std::vector<RecordProblem> Problems;
    std::size_t Total = 0;
    // Of them, the warnings: what the author should judge, though the base is not faulty for it.
    std::size_t Warnings = 0;
};

// Every rule of lumerka-basecheck over the records, laid out as the base.txt they would be saved as.
// What a record's own texts show is kept for each text of a record, so that a check after one edit
// measures one record again, not the whole base.
class RecordChecker {
public:
    explicit RecordChecker(const basecheck::TextFit& fit);

    // Finds what each record's own texts show where it is not known yet; `from` ... `from + count`.
    void Measure(const QuestionRecords& records, std::size_t from, std::size_t count);
    RecordCheck Check(const QuestionRecords& records);

private:
    const std::vector<basecheck::Problem>& OwnFindings(const QuestionRecord& record);

    const basecheck::TextFit& Fit;
    std::unordered_map<std::string, std::vector<basecheck::Problem>> Known;
};

// The same once, for a batch.
RecordCheck CheckRecords(const QuestionRecords& records, const basecheck::TextFit& fit);

// A finding's message with the base.txt lines it names told as records (counted from 1), for wherever
// the author sees records rather than a file's lines; a line of the finding's own record is left out.
std::string InRecordTerms(const std::string& message, std::size_t ownRecord);

} // namespace editor
