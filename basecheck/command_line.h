#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace basecheck {

// The checker's command line, `arguments` without the program's own name: --help, --version, or the
// check of one file, whose name is passed on byte for byte. "--" ends the options, so that a file
// named "--help" can be checked too. Returns the exit status; a wrong command line gives Unreadable.
// Needs a QApplication with the Qt translation installed and the identity set.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace basecheck
