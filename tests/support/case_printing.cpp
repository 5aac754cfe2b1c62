#include "case_printing.h"

#include <cstdio>

namespace testing_support {

std::string CaseText(std::string_view name, std::string_view bytes) {
    constexpr std::size_t Shown = 40;
    std::string text = std::string(name) + " \"";
    for (const char c : bytes.substr(0, Shown)) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c >= 0x20 && c < 0x7F) {
            text += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            text += escaped;
        }
    }
    text += '"';
    if (bytes.size() > Shown)
        text += "... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}

} // namespace testing_support
