#pragma once

#include <string>
#include <string_view>

namespace core {

// Windows-1251 bytes to UTF-16; the one unassigned byte, 0x98, becomes U+FFFD.
std::u16string Cp1251ToUtf16(std::string_view bytes);

// True when the bytes are valid UTF-8 holding at least one character beyond ASCII: a text saved in
// UTF-8 rather than in Windows-1251, where Russian letters would show as pairs of odd characters.
bool LooksLikeUtf8(std::string_view bytes);

} // namespace core
