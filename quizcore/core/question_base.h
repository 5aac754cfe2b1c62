#pragma once

#include "core/random_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Six lines of the base: question, correct answer, three wrong answers, level as decimal text.
struct QuestionRecord {
    std::string Question;
    std::string CorrectAnswer;
    std::array<std::string, 3> WrongAnswers;
    std::string LevelText;

    bool operator==(const QuestionRecord&) const = default;
};

constexpr int LevelCount = 15;
// Lines of one record: the question, the correct answer, three wrong answers, the level.
constexpr unsigned LinesPerRecord = 6;

// One record for each level 1 ... 15, indexed by level.
class QuestionSet {
public:
    QuestionRecord& operator[](int level) { return Records.at(static_cast<std::size_t>(level - 1)); }
    const QuestionRecord& operator[](int level) const {
        return Records.at(static_cast<std::size_t>(level - 1));
    }

private:
    std::array<QuestionRecord, LevelCount> Records;
};

// The level a record belongs to: n when its level line is exactly the decimal text of n (1 ... 15),
// 0 for anything else ("01", "1 ", "16", "", ...).
// Inline: the index pass asks it of every record.
inline int LevelOfText(std::string_view levelText) {
    if (levelText.empty() || levelText.size() > 2 || levelText[0] < '1' || levelText[0] > '9')
        return 0;
    if (levelText.size() == 1)
        return levelText[0] - '0';
    if (levelText[1] < '0' || levelText[1] > '9')
        return 0;
    const int level = (levelText[0] - '0') * 10 + (levelText[1] - '0');
    return level <= LevelCount ? level : 0;
}

// Reads the base afresh and draws one record for each level, each record of a level with the same
// chance. Throws QuizError on a file error; throws QuizError before touching `questions` when a level
// has no record at all.
void LoadQuestions(const std::string& path, RandomSource& random, QuestionSet& questions,
                   std::int32_t& recordCount);

} // namespace core
