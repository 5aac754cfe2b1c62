#include "width_rules.h"

namespace basecheck {

namespace {

std::string Pixels(const Room& room) {
    return std::to_string(room.Used) + " пикс. при " + std::to_string(room.Available) + " возможных";
}

void AddIfTooWide(std::vector<Problem>& problems, int line, const Room& room, std::size_t index,
                  const char* where) {
    if (!room.Fits())
        problems.push_back({ProblemKind::TooWide, line, RoleOfLine(index) + where + ": " + Pixels(room)});
}

void CheckQuestion(const BaseRecord& record, const TextFit& fit, std::vector<Problem>& problems) {
    if (record.Lines[QuestionLine].empty())
        return;
    const QuestionRoom room = fit.QuestionOnLabel(record.Lines[QuestionLine]);
    const int line = record.LineNumber(QuestionLine);
    if (!room.Width.Fits()) {
        problems.push_back({ProblemKind::TooWide, line,
                            "вопрос: слово шире поля вопроса, его конец не виден: " + Pixels(room.Width)});
    } else if (!room.Fits()) {
        problems.push_back({ProblemKind::TooWide, line,
                            "вопрос не помещается в поле вопроса: строк " + std::to_string(room.Lines.Used) +
                                " при " + std::to_string(room.Lines.Available) + " возможных"});
    }
}

} // namespace

void CheckRecordWidths(const BaseRecord& record, const TextFit& fit, std::vector<Problem>& problems) {
    if (!record.IsWhole())
        return;
    CheckQuestion(record, fit, problems);
    for (std::size_t index = CorrectAnswerLine; index < LevelLine; ++index) {
        const std::string& answer = record.Lines[index];
        // An empty text fits anywhere; the format's rules report it.
        if (answer.empty())
            continue;
        const int line = record.LineNumber(index);
        AddIfTooWide(problems, line, fit.AnswerOnButton(answer), index, " не помещается на кнопке ответа");
        if (index == CorrectAnswerLine) {
            AddIfTooWide(problems, line, fit.CorrectAnswerOnNotice(answer), index,
                         " не помещается в окне «Правильный ответ:»");
        }
        AddIfTooWide(problems, line, fit.AnswerOnHintNotice(answer), index,
                     " не помещается в окне подсказки «75%»");
    }
}

std::vector<Problem> CheckWidths(const BaseFile& base, const TextFit& fit) {
    std::vector<Problem> problems;
    for (const BaseRecord& record : base.Records)
        CheckRecordWidths(record, fit, problems);
    return problems;
}

} // namespace basecheck
