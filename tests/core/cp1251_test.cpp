#include "core/cp1251.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <stdexcept>

namespace {

// What the C library's own Windows-1251 table makes of one byte, as UTF-16; empty when it has no
// character for it.
std::u16string LibraryCharacterOf(unsigned char byte) {
    const iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1251");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no Windows-1251 in iconv");
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inAt = in;
    char* outAt = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    std::u16string text;
    for (const char* at = out; converted && at < outAt; at += 2)
        text +=
            static_cast<char16_t>(static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[1]) << 8);
    return text;
}

TEST(Cp1251, EveryByteIsTheCharacterTheCLibraryGivesIt) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        const std::u16string expected = LibraryCharacterOf(static_cast<unsigned char>(byte));
        const std::string bytes(1, static_cast<char>(byte));
        const std::u16string ours = core::Cp1251ToUtf16(bytes);
        if (expected.empty()) {
            // The one byte without a character.
            EXPECT_EQ(byte, 0x98);
            EXPECT_EQ(ours, u"\uFFFD");
            continue;
        }
        EXPECT_EQ(ours, expected);
        // And back, from UTF-16 and from UTF-8.
        EXPECT_EQ(core::Utf16ToCp1251(expected).Bytes, bytes);
        EXPECT_EQ(core::Utf8ToCp1251(core::Cp1251ToUtf8(bytes)).Bytes, bytes);
    }
}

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
