#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace editor {

// The batch commands, for scripts and builds:
//   --convert IN OUT [--from FORM] [--to FORM]   a base from one form into another
//   --check FILE [--from FORM]                    the window's findings, printed
// FORM is base, master, csv or tsv; without it the path tells. Exit status 0: done and no problem;
// 1: problems found; 2: a file that cannot be read or written, or wrong arguments. Needs a QApplication
// with the bundled fonts for --check.
bool IsBatchCommand(const std::vector<std::string>& arguments);
int RunBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace editor
