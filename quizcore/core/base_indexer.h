#pragma once

#include "core/record_index.h"
#include "core/text_file.h"

namespace core {

// One pass over a freshly opened base to its end: counts the records as the line rules make them (a
// partial last record counted, a byte 26 ending the base only where a record would begin) and notes
// each one's level, looking only at where lines end and at the level lines' bytes. Throws QuizError on
// a file error and on a line or file beyond the reader's bounds.
RecordIndex IndexBase(TextFileReader& file);

} // namespace core
