#pragma once

#include <ostream>
#include <string>

namespace basecheck {

enum ExitStatus { NoProblem = 0, ProblemsFound = 1, Unreadable = 2 };

// Checks the base file at `path` and writes the report to `out`, a file error to `err`. Needs a
// QApplication with the bundled fonts registered.
ExitStatus CheckBase(const std::string& path, std::ostream& out, std::ostream& err);

} // namespace basecheck
