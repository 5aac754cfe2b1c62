/*
 * Sorts records into levels by their level text and judges whether a level's count is none, few or
 * enough.
 */
#include "level_counts.h"

#include "core/question_base.h"

namespace editor {

LevelCounts CountLevels(const QuestionRecords& records) {
    LevelCounts counts{};
    for (const QuestionRecord& record : records)
        ++counts[static_cast<std::size_t>(core::LevelOfText(record.Level))];
    return counts;
}

LevelSupply SupplyOf(int records) {
    if (records == 0)
        return LevelSupply::Empty;
    return records < FewForVariety ? LevelSupply::Few : LevelSupply::Enough;
}

} // namespace editor
