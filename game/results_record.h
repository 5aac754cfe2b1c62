#pragma once

#include <array>
#include <string>

namespace game {

inline const std::string ResultsFileName = "stat.txt";
constexpr int ResultLineCount = 16;
constexpr int WonGamesLine = 16;

// The lines of stat.txt as they were read: index k - 1 holds line k, the games lost at level k for
// k = 1 ... 15 and the games won for k = 16. Only the line being raised is ever read as a number, so
// a line that is no number survives every counting of other levels unchanged.
using ResultCountTexts = std::array<std::string, ResultLineCount>;

// Reads the first sixteen lines of stat.txt into the texts unless line 1 holds a text already: an
// empty line 1 means the record has not been read. A failure leaves the lines read before it in place.
void LoadResultCounts(ResultCountTexts& counts);

// Counts one game that ended at `level` (1 ... 15 lost there, 16 won): loads the record, raises that
// line by one and writes all sixteen lines. When the line is no integer, or is the largest one, it
// throws and nothing changes; when the writing fails, the raised line is kept for the next writing.
void RecordResult(ResultCountTexts& counts, int level);

} // namespace game
