#pragma once

#include <string>

namespace basecheck {

// A text of the base (Windows-1251) in UTF-8 between «», control bytes written as \xNN so that the
// terminal shows them instead of obeying them.
std::string QuotedText(const std::string& bytes);

} // namespace basecheck
