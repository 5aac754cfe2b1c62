#pragma once

#include <array>
#include <string>
#include <vector>

namespace editor {

// One record as an author edits it. The texts are Windows-1251 bytes, as the programs read them; the
// level is its line as it stands ("7", or a faulty "07" that the checker reports), so that nothing read
// is changed by being held.
struct QuestionRecord {
    std::string Question;
    std::string CorrectAnswer;
    std::array<std::string, 3> WrongAnswers;
    std::string Level;
    // The master files' and spreadsheets' topic ("история-мира") and the kind of answer ("место"), also
    // Windows-1251; a base.txt holds neither.
    std::string Topic;
    std::string Kind;

    bool operator==(const QuestionRecord&) const = default;
};

using QuestionRecords = std::vector<QuestionRecord>;

// The six lines of a record in the order a base.txt holds them.
std::array<std::string, 6> LinesOf(const QuestionRecord& record);

// Each text an author edits, the six lines first in their order.
enum class EditField {
    Question,
    CorrectAnswer,
    WrongAnswer1,
    WrongAnswer2,
    WrongAnswer3,
    Level,
    Topic,
    Kind
};
constexpr int EditFieldCount = 8;
std::string& FieldOf(QuestionRecord& record, EditField field);
const std::string& FieldOf(const QuestionRecord& record, EditField field);

} // namespace editor
