#include "shown_text.h"

#include "core/cp1251.h"

namespace basecheck {

std::string QuotedText(const std::string& bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "«";
    // Windows-1251 has one byte a character, so the text is turned a byte at a time.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto code = static_cast<unsigned char>(bytes[at]);
        if (code < 0x20 || code == 0x7F) {
            out += "\\x";
            out += Hex[code >> 4];
            out += Hex[code & 0xF];
        } else {
            out += core::Cp1251ToUtf8(std::string_view(bytes).substr(at, 1));
        }
    }
    return out + "»";
}

} // namespace basecheck
