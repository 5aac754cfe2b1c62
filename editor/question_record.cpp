/*
 * Gives one fixed order and one way of reaching a record's texts, so that other code need not know
 * which member holds which.
 */
#include "question_record.h"

namespace editor {

std::array<std::string, 6> LinesOf(const QuestionRecord& record) {
    return {record.Question,        record.CorrectAnswer,   record.WrongAnswers[0],
            record.WrongAnswers[1], record.WrongAnswers[2], record.Level};
}

std::string& FieldOf(QuestionRecord& record, EditField field) {
    switch (field) {
    case EditField::Question:
        return record.Question;
    case EditField::CorrectAnswer:
        return record.CorrectAnswer;
    case EditField::WrongAnswer1:
        return record.WrongAnswers[0];
    case EditField::WrongAnswer2:
        return record.WrongAnswers[1];
    case EditField::WrongAnswer3:
        return record.WrongAnswers[2];
    case EditField::Level:
        return record.Level;
    case EditField::Topic:
        return record.Topic;
    // Leaves the switch for the return after it, which gives every path a reference to return.
    case EditField::Kind:
        break;
    }
    return record.Kind;
}

const std::string& FieldOf(const QuestionRecord& record, EditField field) {
    // Casting const away changes nothing here: the other overload only picks a member, and the
    // result is const again.
    return FieldOf(const_cast<QuestionRecord&>(record), field);
}

} // namespace editor
