#pragma once

#include "core/record_index.h"
#include "core/text_file.h"

namespace core {

// The most records a base may hold. It bounds the draw's time as the reader's bounds bound its memory:
// a base of this many records with one of each level is drawn within a second; real bases hold a
// few thousand to a hundred thousand.
constexpr std::int32_t MaxRecords = 2'000'000;

// One pass over a freshly opened base to its end: counts the records as the line rules make them (a
// partial last record counted, a byte 26 ending the base only where a record would begin) and notes
// each one's level, looking only at where lines end and at the level lines' bytes. Throws QuizError on
// a file error, on a line or file beyond the reader's bounds and on more than MaxRecords records.
RecordIndex IndexBase(TextFileReader& file);

} // namespace core
