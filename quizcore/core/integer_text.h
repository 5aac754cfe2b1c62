#pragma once

#include <cstdint>
#include <string>

namespace core {

// Reads a signed 32-bit integer: leading blanks, an optional sign and decimal digits with nothing
// after them, or an unsigned hexadecimal number after "$", "x" or "0x". Anything else throws
// QuizError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

std::string IntToStr(std::int32_t value);

} // namespace core
