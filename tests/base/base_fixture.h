#pragma once

#include <string>

namespace testing_support {

// One record of six CR LF lines: question, correct answer, three wrong answers, level.
std::string Record(const std::string& question, const std::string& correct, const std::string& wrong1,
                   const std::string& wrong2, const std::string& wrong3, const std::string& level);

// Lines 1 ... 90: one faultless record for each level, question "Qn" asked at line 6n - 5.
std::string CleanBase();

} // namespace testing_support
