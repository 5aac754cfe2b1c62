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
// Inline and without branches on the bytes: the index pass asks it of every record, and one-digit and
// two-digit levels follow each other in no pattern.
inline int LevelOfText(std::string_view levelText) {
    const std::size_t size = levelText.size();
    if (size == 0 || size > 2)
        return 0;
    const unsigned first = static_cast<unsigned char>(levelText[0]) - unsigned{'0'};
    const unsigned last = static_cast<unsigned char>(levelText[size - 1]) - unsigned{'0'};
    const int oneDigit = first - 1 < 9 ? static_cast<int>(first) : 0;
    const int twoDigits = first == 1 && last <= LevelCount - 10 ? 10 + static_cast<int>(last) : 0;
    return size == 1 ? oneDigit : twoDigits;
}

// Reads the base afresh and draws one record for each level, each record of a level with the same
// chance. Throws QuizError on a file error, when a level has no record at all and when the base changes
// while its records are read, and then leaves `questions` and `recordCount` as they were.
void LoadQuestions(const std::string& path, RandomSource& random, QuestionSet& questions,
                   std::int32_t& recordCount);

} // namespace core
