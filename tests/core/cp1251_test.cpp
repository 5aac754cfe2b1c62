#include "core/cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251ToUtf16, MapsEveryByteToItsCharacter) {
    const std::string bytes("A\0\xC0\xFF\xA8\xB8\xB9\x97\x98\xAB\xBB", 11);
    const std::u16string expected(u"A\0\u0410\u044F\u0401\u0451\u2116\u2014\uFFFD\u00AB\u00BB", 11);
    EXPECT_EQ(core::Cp1251ToUtf16(bytes), expected);
}

TEST(LooksLikeUtf8, TellsUtf8TextFromWindows1251) {
    EXPECT_TRUE(core::LooksLikeUtf8("\xD0\x92\xD0\xBE\xD0\xBF\xD1\x80\xD0\xBE\xD1\x81")); // "Вопрос"
    EXPECT_FALSE(core::LooksLikeUtf8("\xC2\xEE\xEF\xF0\xEE\xF1"));                        // the same in 1251
    EXPECT_FALSE(core::LooksLikeUtf8("plain ASCII"));
    EXPECT_FALSE(core::LooksLikeUtf8("\xC0\x80"));     // overlong
    EXPECT_FALSE(core::LooksLikeUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(core::LooksLikeUtf8("\xD0"));         // cut short
}

} // namespace
