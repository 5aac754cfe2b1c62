#pragma once

#include "core/quiz_error.h"

#include <string>

namespace editor {

// A file that cannot be read in full, or a base that cannot be written in a form: where and why, in
// UTF-8 for the author. Line 0 is the file or the base as a whole.
class FormatError : public core::QuizError {
public:
    FormatError(const std::string& file, int line, const std::string& why)
        : core::QuizError(Where(file, line) + why), Line(line) {}
    FormatError(int line, const std::string& why) : FormatError(std::string(), line, why) {}

    const int Line;

private:
    static std::string Where(const std::string& file, int line) {
        std::string where = file;
        if (line > 0)
            where += (where.empty() ? "" : ", ") + std::string("строка ") + std::to_string(line);
        return where.empty() ? where : where + ": ";
    }
};

// One character in UTF-8.
std::string Utf8Of(char32_t character);

// The Windows-1251 bytes of a UTF-8 text read from `file`, or a FormatError naming the character that
// Windows-1251 lacks.
std::string Cp1251Of(const std::string& utf8, const std::string& file, int line);

} // namespace editor
