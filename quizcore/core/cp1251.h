#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Windows-1251 bytes to UTF-16; the one unassigned byte, 0x98, becomes U+FFFD.
std::u16string Cp1251ToUtf16(std::string_view bytes);

// True when the bytes are valid UTF-8 holding at least one character beyond ASCII: a text saved in
// UTF-8 rather than in Windows-1251, where Russian letters would show as pairs of odd characters.
bool LooksLikeUtf8(std::string_view bytes);

// Text turned into Windows-1251, or where it cannot be: the first character that Windows-1251 lacks,
// or the first malformed UTF-8 sequence, never replaced by a "?".
struct Cp1251Text {
    std::string Bytes;
    // Characters before the first that failed, counted from 0; npos when every one was turned.
    std::size_t FailedAt = std::string::npos;
    // The character that failed; 0 for malformed UTF-8.
    char32_t Failed = 0;
    bool Whole() const { return FailedAt == std::string::npos; }
};
Cp1251Text Utf16ToCp1251(std::u16string_view text);
Cp1251Text Utf8ToCp1251(std::string_view text);

std::string Cp1251ToUtf8(std::string_view bytes);

} // namespace core
