#pragma once

#include "base_problem.h"
#include "format_rules.h"

#include <ostream>
#include <string>
#include <vector>

namespace basecheck {

// The records of each level, then every problem in line order, each after `name` and its line number
// the way compilers write them, so that editors can jump there.
void WriteReport(std::ostream& out, const std::string& name, const LevelCounts& counts,
                 std::vector<Problem> problems);

// The report of a file in UTF-8, where the check stops before counting.
void WriteUtf8Report(std::ostream& out, const std::string& name);

} // namespace basecheck
