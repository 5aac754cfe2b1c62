#include "question_record.h"

namespace editor {

std::array<std::string, 6> LinesOf(const QuestionRecord& record) {
    return {record.Question,        record.CorrectAnswer,   record.WrongAnswers[0],
            record.WrongAnswers[1], record.WrongAnswers[2], record.Level};
}

} // namespace editor
