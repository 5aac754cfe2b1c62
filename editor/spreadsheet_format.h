#pragma once

#include "question_record.h"

#include <string>

namespace editor {

// A table from a spreadsheet: one row a record, the columns question, right answer, three wrong answers,
// level, then optionally topic and kind. Read as LibreOffice and Excel write them: UTF-8 (with or
// without a byte order mark) or Windows-1251, separated by commas, semicolons or tabs, fields in double
// quotes where they hold a separator, a quote (doubled) or a line break, with or without a header row.
// A field with a line break, a row of another width, an unclosed quote or a character that Windows-1251
// lacks is refused with its line.
QuestionRecords ReadSpreadsheet(const std::string& path);

enum class Separator : char { Comma = ',', Tab = '\t' };

// The table with a header row, UTF-8 with a byte order mark so that spreadsheets take it as UTF-8, CR LF
// after each row, fields quoted where they must be.
std::string SpreadsheetOf(const QuestionRecords& records, Separator separator);

} // namespace editor
