#pragma once

#include "question_record.h"

#include <string>

namespace editor {

// The master copy of a base: a folder of level_01.txt ... level_15.txt, UTF-8 with LF line ends, each
// record a topic line "# topic" or "# topic kind" and then its six lines.
QuestionRecords ReadMasterFolder(const std::string& folder);

// The text of one level file of the records of that level, in their order.
std::string MasterFileOf(const QuestionRecords& records, int level);

// Writes every level file, each replaced whole so that a failure leaves it as it was. A record whose
// level is no number 1 ... 15 has no file: FormatError before anything is written.
void WriteMasterFolder(const std::string& folder, const QuestionRecords& records);

} // namespace editor
