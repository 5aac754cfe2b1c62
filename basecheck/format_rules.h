#pragma once

#include "base_file.h"
#include "base_problem.h"

#include "core/question_base.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace basecheck {

// Records of each level 1 ... 15; index 0 holds the records that no level draws.
using LevelCounts = std::array<int, core::LevelCount + 1>;

LevelCounts CountLevels(const BaseFile& base);

// What the programs would read wrongly or show oddly in one record: a partial record, its level line,
// empty texts, outer blanks, control bytes, an answer given twice.
void CheckRecordFormat(const BaseRecord& record, std::vector<Problem>& problems);

// A question asked by an earlier record again. Only a hash of each question is kept, so that a huge base
// needs little memory.
class RepeatedQuestions {
public:
    void Add(const BaseRecord& record, std::vector<Problem>& problems);

private:
    std::unordered_map<std::size_t, int> FirstLines;
};

// What only the whole file shows: a level with no record, text after the byte 26 that ends the base.
void CheckFileLayout(const BaseFileFacts& facts, const LevelCounts& counts, std::vector<Problem>& problems);

// All of the above over a base read whole.
std::vector<Problem> CheckFormat(const BaseFile& base);

} // namespace basecheck
