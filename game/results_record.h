#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

inline const std::string ResultsFileName = "stat.txt";
constexpr int ResultLineCount = 16;
constexpr int WonGamesLine = 16;

// The lines of stat.txt as they were read: index k - 1 holds line k, the games lost at level k for
// k = 1 ... 15 and the games won for k = 16. Only the line being raised is ever read as a number, so
// a line that is no number survives every counting of other levels unchanged.
using ResultCountTexts = std::array<std::string, ResultLineCount>;

// What the game knows of the record: the lines as last read or written, with the games that could not
// be written yet counted in them, and how many such games each line holds.
struct ResultsRecord {
    ResultCountTexts Lines;
    std::array<std::int32_t, ResultLineCount> Unwritten{};
};

// Reads the first sixteen lines of stat.txt into the lines unless line 1 holds a text already: an
// empty line 1 means the record has not been read. A failure leaves the lines read before it in place.
void LoadResultCounts(ResultsRecord& record);

// Counts one game that ended at `level` (1 ... 15 lost there, 16 won). The file is locked and read
// again, so that the games another copy of the program counted meanwhile are kept: that line is raised
// by one, every game not yet written is added, and all sixteen lines are written. When the line is no
// integer, or is the largest one, it throws and nothing changes; when the writing fails, the game is
// kept for the next writing.
void RecordResult(ResultsRecord& record, int level);

} // namespace game
