#include "results_record.h"

#include "core/file_replacement.h"
#include "core/integer_text.h"
#include "core/quiz_error.h"
#include "core/text_file.h"

#include <cstdint>
#include <limits>

namespace game {

void LoadResultCounts(ResultCountTexts& counts) {
    if (!counts[0].empty())
        return;
    core::TextFileReader file(ResultsFileName);
    std::string line;
    for (std::string& entry : counts) {
        file.ReadLine(line);
        entry = line;
    }
}

void RecordResult(ResultCountTexts& counts, int level) {
    LoadResultCounts(counts);
    std::string& entry = counts.at(static_cast<std::size_t>(level - 1));
    const std::int32_t value = core::StrToInt(entry);
    if (value == std::numeric_limits<std::int32_t>::max())
        throw core::QuizError("Integer overflow");
    entry = core::IntToStr(value + 1);

    std::string bytes;
    for (const std::string& line : counts)
        bytes += line + "\r\n";
    core::ReplaceFileContent(ResultsFileName, bytes);
}

} // namespace game
