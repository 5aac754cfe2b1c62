#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// A parameterised case as test lists and failures show it: its name and its bytes as escaped text, a
// long text cut short with its size, so that the list of cases reads the same on every run.
std::string CaseText(std::string_view name, std::string_view bytes);

} // namespace testing_support
