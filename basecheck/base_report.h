#pragma once

#include "base_problem.h"
#include "format_rules.h"
#include "problem_list.h"

#include <ostream>
#include <string>
#include <vector>

namespace basecheck {

// The records of each level, then the problems kept in line order, each after `name` and its line
// number the way compilers write them, so that editors can jump there, then how many there are in all.
void WriteReport(std::ostream& out, const std::string& name, const LevelCounts& counts,
                 const ProblemList& problems);

// The report of a file in UTF-8, where the check stops before counting.
void WriteUtf8Report(std::ostream& out, const std::string& name);

} // namespace basecheck
