#pragma once

#include "question_record.h"

#include <array>

namespace editor {

// Records of each level 1 ... 15 (index 0: those of no level the programs draw).
using LevelCounts = std::array<int, 16>;
LevelCounts CountLevels(const QuestionRecords& records);

// Below this a level offers a regular player the same question again within a few evenings.
constexpr int FewForVariety = 20;

enum class LevelSupply { Empty, Few, Enough };
LevelSupply SupplyOf(int records);

} // namespace editor
