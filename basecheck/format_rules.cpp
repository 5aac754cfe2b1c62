#include "format_rules.h"

#include "shown_text.h"

#include <cstdio>

namespace basecheck {

namespace {

// The no-break space looks like a blank on the screen as well.
bool IsBlank(char c) {
    return c == ' ' || c == '\xA0';
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string HexByte(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

void CheckText(const BaseRecord& record, std::size_t index, std::vector<Problem>& problems) {
    const std::string& text = record.Lines[index];
    const int line = record.LineNumber(index);
    const std::string role = RoleOfLine(index);
    if (text.empty()) {
        problems.push_back({ProblemKind::EmptyText, line, role + ": пустая строка"});
        return;
    }
    if (IsBlank(text.front()))
        problems.push_back({ProblemKind::OuterBlank, line, role + ": пробел в начале текста"});
    if (IsBlank(text.back()))
        problems.push_back({ProblemKind::OuterBlank, line, role + ": пробел в конце текста"});
    // The first bad byte of a text is enough to send its author there.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (!IsControl(c) && c != 0x98)
            continue;
        const std::string what = IsControl(c) ? "управляющий символ " + HexByte(c)
                                              : "байт 0x98, которому в Windows-1251 не назначен символ";
        problems.push_back({ProblemKind::ControlCharacter, line,
                            role + ": " + what + " (символ " + std::to_string(at + 1) + ")"});
        return;
    }
}

void CheckLevelLine(const BaseRecord& record, std::vector<Problem>& problems) {
    const std::string& text = record.Lines[LevelLine];
    if (core::LevelOfText(text) == 0) {
        problems.push_back({ProblemKind::BadLevel, record.LineNumber(LevelLine),
                            "уровень " + QuotedText(text) +
                                ": нужно число от 1 до 15 без нулей впереди и пробелов, эту запись "
                                "программы не покажут"});
    }
}

void CheckRepeatedAnswers(const BaseRecord& record, std::vector<Problem>& problems) {
    for (std::size_t later = CorrectAnswerLine + 1; later < LevelLine; ++later) {
        for (std::size_t earlier = CorrectAnswerLine; earlier < later; ++earlier) {
            if (record.Lines[later] == record.Lines[earlier]) {
                problems.push_back({ProblemKind::RepeatedAnswer, record.LineNumber(later),
                                    RoleOfLine(later) + " повторяет " + RoleOfLine(earlier) + " (строка " +
                                        std::to_string(record.LineNumber(earlier)) + ")"});
                break;
            }
        }
    }
}

} // namespace

LevelCounts CountLevels(const BaseFile& base) {
    LevelCounts counts{};
    for (const BaseRecord& record : base.Records) {
        ++counts[static_cast<std::size_t>(record.Level())];
    }
    return counts;
}

void CheckRecordFormat(const BaseRecord& record, std::vector<Problem>& problems) {
    if (!record.IsWhole()) {
        problems.push_back({ProblemKind::PartialRecord, record.FirstLine,
                            "неполная запись в конце файла: строк " + std::to_string(record.Lines.size()) +
                                " из 6, её программы не покажут"});
        return;
    }
    for (std::size_t index = QuestionLine; index < LevelLine; ++index)
        CheckText(record, index, problems);
    CheckLevelLine(record, problems);
    CheckRepeatedAnswers(record, problems);
}

void RepeatedQuestions::Add(const BaseRecord& record, std::vector<Problem>& problems) {
    if (!record.IsWhole() || record.Lines[QuestionLine].empty())
        return;
    const auto [first, isNew] =
        FirstLines.try_emplace(std::hash<std::string>{}(record.Lines[QuestionLine]), record.FirstLine);
    if (!isNew) {
        problems.push_back({ProblemKind::RepeatedQuestion, record.FirstLine,
                            "вопрос повторяет вопрос строки " + std::to_string(first->second)});
    }
}

void CheckFileLayout(const BaseFileFacts& facts, const LevelCounts& counts, std::vector<Problem>& problems) {
    if (facts.IgnoredTextLine != 0) {
        problems.push_back({ProblemKind::IgnoredText, facts.IgnoredTextLine,
                            "байт 26 завершает базу, текст после него программы не читают"});
    }
    for (int level = 1; level <= core::LevelCount; ++level) {
        if (counts[static_cast<std::size_t>(level)] == 0) {
            problems.push_back(
                {ProblemKind::EmptyLevel, 0,
                 "нет ни одной записи уровня " + std::to_string(level) + ": программы не начнут игру"});
        }
    }
}

std::vector<Problem> CheckFormat(const BaseFile& base) {
    std::vector<Problem> problems;
    RepeatedQuestions questions;
    for (const BaseRecord& record : base.Records) {
        CheckRecordFormat(record, problems);
        questions.Add(record, problems);
    }
    CheckFileLayout(base, CountLevels(base), problems);
    return problems;
}

} // namespace basecheck
