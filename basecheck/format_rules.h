#pragma once

#include "base_file.h"
#include "base_problem.h"

#include "core/question_base.h"

#include <array>
#include <vector>

namespace basecheck {

// Records of each level 1 ... 15; index 0 holds the records that no level draws.
using LevelCounts = std::array<int, core::LevelCount + 1>;

LevelCounts CountLevels(const BaseFile& base);

// Everything in the layout and the texts of the records that the programs would read wrongly or
// show oddly: level lines, missing levels, a partial record, repeats, outer blanks, control bytes.
std::vector<Problem> CheckFormat(const BaseFile& base);

} // namespace basecheck
