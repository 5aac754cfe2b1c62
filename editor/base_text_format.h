#pragma once

#include "question_record.h"

#include <string>

namespace editor {

// A base.txt as the programs read it: six lines a record, CR LF or LF line ends, a byte 26 at a line's
// start ending the base. A record the file ends inside is refused unless its lines are empty, as an
// extra line end is; so are text after the byte 26 and a file in UTF-8. Throws FormatError, or
// core::QuizError with the system's message when the file cannot be read.
QuestionRecords ReadBaseText(const std::string& path);

// The base as data/compose-base writes it: Windows-1251, CR LF after every line.
std::string BaseTextOf(const QuestionRecords& records);

} // namespace editor
