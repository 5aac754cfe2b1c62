#include "core/integer_text.h"
#include "core/quiz_error.h"

#include <gtest/gtest.h>

namespace {

TEST(StrToInt, ReadsDecimalAndHexadecimalIntegers) {
    const std::pair<const char*, std::int32_t> accepted[] = {
        {"0", 0},
        {"5", 5},
        {"  5", 5},
        {"+7", 7},
        {"-7", -7},
        {" -0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"00000000000000000042", 42},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0XfF", 255},
        {"  $10", 16},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
    };
    for (const auto& [text, value] : accepted)
        EXPECT_EQ(core::StrToInt(text), value) << '"' << text << '"';
}

TEST(StrToInt, RefusesEveryOtherTextWithItsMessage) {
    const char* refused[] = {"",    "   ",        "5 ",          "+",           "-",    "+-5",
                             "--5", "5a",         "a5",          "1.0",         "1e3",  "$",
                             "0x",  "x",          "-$5",         "+0x5",        "$G",   "$100000000",
                             "\t5", "2147483648", "-2147483649", "99999999999", "\x1a", "٣"};
    for (const char* text : refused) {
        try {
            core::StrToInt(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const core::QuizError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
