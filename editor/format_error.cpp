#include "format_error.h"

#include "core/cp1251.h"

#include <cstdio>

namespace editor {

std::string Cp1251Of(const std::string& utf8, const std::string& file, int line) {
    core::Cp1251Text text = core::Utf8ToCp1251(utf8);
    if (text.Whole())
        return std::move(text.Bytes);
    if (text.Failed == 0)
        throw FormatError(file, line, "текст не в UTF-8 (знак " + std::to_string(text.FailedAt + 1) + ")");
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(text.Failed));
    throw FormatError(file, line,
                      std::string("знака ") + code + " (знак " + std::to_string(text.FailedAt + 1) +
                          ") нет в Windows-1251, в которой программы читают базу");
}

} // namespace editor
