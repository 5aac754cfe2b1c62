#include "results_record.h"

#include "core/file_replacement.h"
#include "core/integer_text.h"
#include "core/quiz_error.h"
#include "core/text_file.h"

#include <fcntl.h>
#include <limits>
#include <optional>

namespace game {

namespace {

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

// The first sixteen lines of the file; a failure leaves the lines read before it in place.
void ReadLines(core::TextFileReader& file, ResultCountTexts& lines) {
    std::string line;
    for (std::string& entry : lines) {
        file.ReadLine(line);
        entry = line;
    }
}

// The value of a line about to be raised; throws when it is no integer or cannot grow.
std::int32_t RaisableValue(const std::string& line) {
    const std::int32_t value = core::StrToInt(line);
    if (value == Largest)
        throw core::QuizError("Integer overflow");
    return value;
}

// Adds the unwritten games to the lines that can take them; a line that is no integer, or would
// overflow, stays as it is and its games stay unwritten. Gives which lines took their games.
std::array<bool, ResultLineCount> AddUnwritten(ResultCountTexts& lines, const ResultsRecord& record) {
    std::array<bool, ResultLineCount> added{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (record.Unwritten[i] == 0)
            continue;
        try {
            const std::int32_t value = core::StrToInt(lines[i]);
            if (value > Largest - record.Unwritten[i])
                continue;
            lines[i] = core::IntToStr(value + record.Unwritten[i]);
            added[i] = true;
        } catch (const core::QuizError&) {
        }
    }
    return added;
}

std::string RecordBytes(const ResultCountTexts& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

void LoadResultCounts(ResultsRecord& record) {
    if (!record.Lines[0].empty())
        return;
    // Non-blocking, so that a named pipe in the record's place cannot hold the window.
    const int descriptor = core::OpenRefusingPlantedLinks(ResultsFileName, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    core::TextFileReader file(ResultsFileName, descriptor);
    core::WaitForWriters(descriptor);
    ReadLines(file, record.Lines);
    AddUnwritten(record.Lines, record);
}

void RecordResult(ResultsRecord& record, int level) {
    LoadResultCounts(record);
    const std::size_t index = static_cast<std::size_t>(level - 1);
    std::string& entry = record.Lines.at(index);
    const std::int32_t value = RaisableValue(entry);

    std::optional<core::FileUpdate> update;
    bool reread = false;
    ResultCountTexts lines;
    try {
        update.emplace(ResultsFileName);
        // A record just created, emptied, or no plain file has nothing newer than memory to offer.
        reread = update->IsPlainFile() && !update->IsEmpty();
        if (reread)
            ReadLines(*update->ReadFromStart(), lines);
    } catch (const core::QuizError&) {
        entry = core::IntToStr(value + 1);
        ++record.Unwritten[index];
        throw;
    }

    std::array<bool, ResultLineCount> added{};
    if (reread) {
        try {
            RaisableValue(lines[index]);
        } catch (const core::QuizError&) {
            record.Lines = lines;
            AddUnwritten(record.Lines, record);
            throw;
        }
        ++record.Unwritten[index];
        added = AddUnwritten(lines, record);
    } else {
        // Memory already holds every unwritten game.
        lines = record.Lines;
        lines[index] = core::IntToStr(value + 1);
        ++record.Unwritten[index];
        added.fill(true);
    }
    record.Lines = lines;
    const auto written = [&] {
        for (std::size_t i = 0; i < added.size(); ++i) {
            if (added[i])
                record.Unwritten[i] = 0;
        }
    };
    try {
        update->Replace(RecordBytes(lines));
    } catch (const core::WrittenButNotFlushed&) {
        // The games are in the file; carried over they would be counted twice.
        written();
        throw;
    }
    written();
}

} // namespace game
