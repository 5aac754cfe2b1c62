#pragma once

#include "core/record_index.h"
#include "core/text_file.h"

namespace core {

// One pass over a freshly opened base to its end: counts the records as the line
// rules make them (a partial last record counted, a byte 26 ending the base only where a record would
// begin) and notes each one's level, looking only at where lines end and at the level lines' bytes.
// Throws QuizError on a file error and on a line or file beyond the reader's bounds. A large regular file
// is read in two parts on two threads when the machine has a core to spare; the index is the same.
RecordIndex IndexBase(TextFileReader& file);

// The ways the pass can find where records end: with the instructions every x86-64 processor has, with
// 32-byte compares, and with those and the instruction that places bits onto a mask. IndexBase takes
// the last this processor runs well.
enum class RecordEndSearchKind { Baseline, Avx2, Avx2WithDeposit };
bool ProcessorRuns(RecordEndSearchKind kind);
// The pass in one part with the given search, for comparing the searches.
RecordIndex IndexBaseWithSearch(TextFileReader& file, RecordEndSearchKind kind);

// The pass in two parts whatever the file's size, the second part guessed at or after `split` (> 0);
// for comparing it with the pass in one.
RecordIndex IndexBaseInTwo(TextFileReader& file, std::uint64_t split);

} // namespace core
