#pragma once

#include <string>

namespace trainer {

// One line of the practice log: the mark the question had when it was answered right, the question, three
// blanks and the correct answer, all as they stand in the base.
std::string LogLine(const std::string& mark, const std::string& question, const std::string& correctAnswer);

} // namespace trainer
