#include "literal_draw.h"

#include "core/base_indexer.h"

#include <array>

namespace testing_support {

void LiteralLoadQuestions(const std::string& bytes, core::RandomSource& random, core::QuestionSet& questions,
                          std::int32_t& recordCount) {
    std::int32_t count = 0;
    std::array<bool, 16> levelSeen{};
    LiteralLines counting(bytes);
    while (!counting.AtEnd() && counting.NextByte() != '\x1a') {
        const std::string level = counting.ReadRecord().LevelText;
        for (int n = 1; n <= 15; ++n)
            levelSeen[n] = levelSeen[n] || level == std::to_string(n);
        if (++count > core::MaxRecords)
            throw core::QuizError("base.txt has more than " + std::to_string(core::MaxRecords) +
                                  " questions");
    }
    for (int n = 1; n <= 15; ++n) {
        if (!levelSeen[n])
            throw core::QuizError("No question of level " + std::to_string(n) + " in base.txt");
    }
    recordCount = count;
    for (int level = 1; level <= 15; ++level) {
        for (;;) {
            const std::int32_t r = random.NextInt(recordCount);
            LiteralLines lines(bytes);
            for (std::int32_t i = 0; i <= r; ++i)
                questions[level] = lines.ReadRecord();
            if (questions[level].LevelText == std::to_string(level))
                break;
        }
    }
}

} // namespace testing_support
