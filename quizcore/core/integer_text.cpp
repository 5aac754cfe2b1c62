#include "core/integer_text.h"

#include "core/quiz_error.h"

#include <cstddef>

namespace core {

namespace {

constexpr std::int64_t MaxMagnitude = 2147483648LL;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void ThrowNotAnInteger(const std::string& text) {
    throw QuizError("'" + text + "' is not a valid integer value");
}

// The length of a hexadecimal prefix at `at` ("$", "x", "X", "0x", "0X"), or 0.
std::size_t HexPrefixLength(const std::string& text, std::size_t at) {
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X'))
        return 1;
    if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
        return 2;
    return 0;
}

} // namespace

std::int32_t StrToInt(const std::string& text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        ThrowNotAnInteger(text);

    if (const std::size_t prefix = HexPrefixLength(text, at)) {
        at += prefix;
        if (at == text.size())
            ThrowNotAnInteger(text);
        std::uint64_t value = 0;
        for (; at < text.size(); ++at) {
            const int digit = HexDigitValue(text[at]);
            if (digit < 0)
                ThrowNotAnInteger(text);
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > 0xFFFFFFFFULL)
                ThrowNotAnInteger(text);
        }
        // Eight hexadecimal digits are a 32-bit pattern: $FFFFFFFF is -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    if (at == text.size())
        ThrowNotAnInteger(text);
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9')
            ThrowNotAnInteger(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > MaxMagnitude)
            ThrowNotAnInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > MaxMagnitude - 1)
        ThrowNotAnInteger(text);
    return static_cast<std::int32_t>(value);
}

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}

} // namespace core
