#include "shown_text.h"

#include "core/cp1251.h"

namespace basecheck {

namespace {

void AppendUtf8(std::string& out, char16_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string QuotedText(const std::string& bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "«";
    // Windows-1251 maps into the basic plane only, so each code unit is a whole character.
    for (const char16_t code : core::Cp1251ToUtf16(bytes)) {
        if (code < 0x20 || code == 0x7F) {
            out += "\\x";
            out += Hex[code >> 4];
            out += Hex[code & 0xF];
        } else {
            AppendUtf8(out, code);
        }
    }
    return out + "»";
}

} // namespace basecheck
