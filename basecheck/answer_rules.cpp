#include "answer_rules.h"

#include "shown_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace basecheck {

namespace {

// Windows-1251 text in small letters, "ё" written as "е", so that "Нил" and "НИЛ" count as one answer.
std::string FoldedCase(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF))
            c = static_cast<char>(byte + 0x20);
        else if (byte == 0xA8 || byte == 0xB8)
            c = '\xE5';
    }
    return folded;
}

struct AnswerPlace {
    const BaseRecord* Record;
    std::size_t Index;
};

using AnswersOfLevel = std::unordered_multimap<std::string, AnswerPlace>;

} // namespace

std::vector<Problem> CheckSharedAnswers(const BaseFile& base) {
    std::array<AnswersOfLevel, core::LevelCount + 1> answers;
    for (const BaseRecord& record : base.Records) {
        if (const int level = record.Level()) {
            for (std::size_t index = CorrectAnswerLine; index < LevelLine; ++index)
                answers[static_cast<std::size_t>(level)].emplace(FoldedCase(record.Lines[index]),
                                                                 AnswerPlace{&record, index});
        }
    }
    std::vector<Problem> problems;
    for (const BaseRecord& record : base.Records) {
        const int level = record.Level();
        if (level == 0 || record.Lines[CorrectAnswerLine].empty())
            continue;
        const std::string answer = FoldedCase(record.Lines[CorrectAnswerLine]);
        for (int other = std::max(1, level - NearbyLevels);
             other <= std::min(core::LevelCount, level + NearbyLevels); ++other) {
            const auto [first, last] = answers[static_cast<std::size_t>(other)].equal_range(answer);
            for (auto place = first; place != last; ++place) {
                const BaseRecord& otherRecord = *place->second.Record;
                if (&otherRecord == &record)
                    continue;
                // Two records with the same right answer make one pair: the earlier one reports it.
                if (place->second.Index == CorrectAnswerLine && otherRecord.FirstLine < record.FirstLine)
                    continue;
                problems.push_back({ProblemKind::SharedAnswer, record.LineNumber(CorrectAnswerLine),
                                    "правильный ответ " + QuotedText(record.Lines[CorrectAnswerLine]) +
                                        " стоит и среди ответов записи уровня " + std::to_string(other) +
                                        " (строка " +
                                        std::to_string(otherRecord.LineNumber(place->second.Index)) +
                                        "): в соседних уровнях он подскажет ответ"});
            }
        }
    }
    return problems;
}

} // namespace basecheck
