// The number conversion against its rules written plainly, and the decimal text of every value read
// back as that value.
#include "core/integer_text.h"
#include "core/quiz_error.h"
#include "fuzz_support.h"

#include <cstring>
#include <optional>

using fuzzing::Check;

namespace {

std::optional<std::int64_t> ModelStrToInt(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    std::string rest = text.substr(at);
    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;
    if (prefix) {
        const std::string digits = rest.substr(prefix);
        if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        const std::string significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
        if (significant.size() > 8)
            return std::nullopt;
        const std::uint32_t pattern = significant.empty() ? 0 : std::stoul(significant, nullptr, 16);
        return static_cast<std::int32_t>(pattern);
    }
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.erase(0, 1);
    }
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::string significant = rest.substr(std::min(rest.find_first_not_of('0'), rest.size()));
    if (significant.size() > 10)
        return std::nullopt;
    const std::int64_t magnitude = significant.empty() ? 0 : std::stoll(significant);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> expected = ModelStrToInt(text);
    try {
        const std::int32_t value = core::StrToInt(text);
        Check(expected.has_value() && *expected == value, "accepted", text);
    } catch (const core::QuizError& error) {
        Check(!expected.has_value(), "refused", text);
        Check(error.Message() == "'" + text + "' is not a valid integer value", "message", error.Message());
    }
    if (size >= 4) {
        std::int32_t value;
        std::memcpy(&value, data, sizeof value);
        Check(core::StrToInt(core::IntToStr(value)) == value, "decimal text read back",
              core::IntToStr(value));
    }
    return 0;
}
