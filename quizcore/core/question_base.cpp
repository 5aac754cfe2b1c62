#include "core/question_base.h"

#include "core/base_indexer.h"
#include "core/quiz_error.h"
#include "core/record_index.h"
#include "core/text_file.h"

#include <limits>

namespace core {

namespace {

// Every record stays within the bounds, so the count fits the 32-bit RecordCount with room to spare.
static_assert(TextFileReader::MaxFileBytes / LinesPerRecord + 1 <
              static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()));

// The record read again where the index says it starts; a level line other than the index noted means
// the file changed since the pass.
QuestionRecord ReadRecord(TextFileReader& file, const RecordIndex& index, std::int32_t record) {
    const std::int32_t anchor = index.AnchorBefore(record);
    file.SeekToLineStart(index.StartOfAnchor(anchor), static_cast<std::uint64_t>(anchor) * LinesPerRecord);
    file.SkipLines(static_cast<std::uint64_t>(record - anchor) * LinesPerRecord);
    QuestionRecord result;
    file.ReadLine(result.Question);
    file.ReadLine(result.CorrectAnswer);
    for (std::string& wrong : result.WrongAnswers)
        file.ReadLine(wrong);
    file.ReadLine(result.LevelText);
    if (LevelOfText(result.LevelText) != index.LevelOf(record))
        throw QuizError(file.FileName() + " was changed while its questions were drawn");
    return result;
}

} // namespace

void LoadQuestions(const std::string& path, RandomSource& random, QuestionSet& questions,
                   std::int32_t& recordCount) {
    TextFileReader file(path);
    const RecordIndex index = IndexBase(file);
    for (int level = 1; level <= LevelCount; ++level) {
        if (index.RecordsOfLevel(level) == 0)
            throw QuizError("No question of level " + std::to_string(level) + " in base.txt");
    }
    const std::int32_t count = index.Count();

    // The draw of reading the base from its start for every attempt, with the same numbers drawn; only
    // the accepted record is read. The questions change only once all fifteen are read.
    QuestionSet drawnSet;
    for (int level = 1; level <= LevelCount; ++level) {
        std::int32_t drawn;
        do {
            drawn = random.NextInt(count);
        } while (index.LevelOf(drawn) != level);
        drawnSet[level] = ReadRecord(file, index, drawn);
    }
    questions = std::move(drawnSet);
    recordCount = count;
}

} // namespace core
