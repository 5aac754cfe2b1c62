#include "core/cp1251.h"

#include <array>

namespace core {

namespace {

// Code points of the bytes 0x80 ... 0xFF.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Decodes one UTF-8 sequence at `at`; -1 when it is malformed.
long DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int extra;
    long code;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return -1;
    }
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    static constexpr long Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < Smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    return code;
}

} // namespace

std::u16string Cp1251ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(byte < 0x80 ? static_cast<char16_t>(byte) : UpperHalf[byte - 0x80]);
    }
    return text;
}

bool LooksLikeUtf8(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const long code = DecodeUtf8(bytes, at);
        if (code < 0)
            return false;
        beyondAscii = beyondAscii || code >= 0x80;
    }
    return beyondAscii;
}

namespace {

// The byte of a character, or -1 when Windows-1251 has none for it.
int ByteOf(char32_t code) {
    if (code < 0x80)
        return static_cast<int>(code);
    for (std::size_t at = 0; at < UpperHalf.size(); ++at) {
        if (UpperHalf[at] == code && code != 0xFFFD)
            return static_cast<int>(0x80 + at);
    }
    return -1;
}

void Append(Cp1251Text& result, char32_t code, std::size_t index) {
    if (!result.Whole())
        return;
    const int byte = ByteOf(code);
    if (byte < 0) {
        result.FailedAt = index;
        result.Failed = code;
    } else {
        result.Bytes.push_back(static_cast<char>(byte));
    }
}

void AppendUtf8(std::string& out, char32_t code) {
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

Cp1251Text Utf16ToCp1251(std::u16string_view text) {
    Cp1251Text result;
    std::size_t index = 0;
    for (std::size_t at = 0; at < text.size() && result.Whole(); ++at, ++index) {
        char32_t code = text[at];
        // A character beyond the basic plane is never in Windows-1251; it counts as one.
        if (code >= 0xD800 && code <= 0xDBFF && at + 1 < text.size())
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++at] - 0xDC00);
        Append(result, code, index);
    }
    return result;
}

Cp1251Text Utf8ToCp1251(std::string_view text) {
    Cp1251Text result;
    std::size_t index = 0;
    for (std::size_t at = 0; at < text.size() && result.Whole(); ++index) {
        const long code = DecodeUtf8(text, at);
        if (code < 0) {
            result.FailedAt = index;
            result.Failed = 0;
        } else {
            Append(result, static_cast<char32_t>(code), index);
        }
    }
    return result;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char16_t code : Cp1251ToUtf16(bytes))
        AppendUtf8(out, code);
    return out;
}

} // namespace core
