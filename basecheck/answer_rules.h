#pragma once

#include "base_file.h"
#include "base_problem.h"

#include <vector>

namespace basecheck {

// How near two levels may be for one record's right answer to give another's away: a player who met
// the answer in one game would meet it again a game or two later among the options of the other.
constexpr int NearbyLevels = 2;

// Every right answer that stands, letter case aside, among the answers of another record within
// NearbyLevels of its level.
std::vector<Problem> CheckSharedAnswers(const BaseFile& base);

} // namespace basecheck
