#pragma once

#include "base_file.h"
#include "base_problem.h"

#include <vector>

namespace basecheck {

// How much longer than every wrong answer a right one may be before its length alone gives it away.
constexpr int GiveAwayExtraLetters = 8;
constexpr int GiveAwayTenthsOfLongestWrong = 18;

// A record whose options tell the right answer without the knowledge it asks for: a right answer far
// longer than every wrong one, or, in a question on spelling or stress, the letter «ё» or a stress mark
// (a capital vowel inside a word) that only the right answer shows.
void CheckGiveAway(const BaseRecord& record, std::vector<Problem>& problems);

// Over a base read whole.
std::vector<Problem> CheckGiveAways(const BaseFile& base);

} // namespace basecheck
