/*
 * Turns text between UTF-8 and the bytes the programs read, and words the error when a character
 * cannot make that change.
 */
#include "format_error.h"

#include "core/cp1251.h"

#include <cstdio>

namespace editor {

// The leading byte tells the length and each further byte carries six bits: U+044F gives 0x44F >>
// 6 = 0x11, so 0xD1, then 0x0F, so 0x8F.
std::string Utf8Of(char32_t character) {
    std::string bytes;
    if (character < 0x80) {
        bytes += static_cast<char>(character);
    } else if (character < 0x800) {
        bytes += static_cast<char>(0xC0 | (character >> 6));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        bytes += static_cast<char>(0xE0 | (character >> 12));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (character >> 18));
        bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
    return bytes;
}

std::string Cp1251Of(const std::string& utf8, const std::string& file, int line) {
    core::Cp1251Text text = core::Utf8ToCp1251(utf8);
    if (text.Whole())
        return std::move(text.Bytes);
    // A zero here means no character could be decoded at all, so the message gives only the place,
    // counted from 1.
    if (text.Failed == 0)
        throw FormatError(file, line, "текст не в UTF-8 (знак " + std::to_string(text.FailedAt + 1) + ")");
    // Room for "U+", at most eight hex digits and the closing zero.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(text.Failed));
    throw FormatError(file, line,
                      "знака «" + Utf8Of(text.Failed) + "» (" + code + ", знак " +
                          std::to_string(text.FailedAt + 1) +
                          ") нет в Windows-1251, в которой программы читают базу");
}

} // namespace editor
