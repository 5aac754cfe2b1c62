#include "core/question_base.h"

#include "core/quiz_error.h"
#include "core/text_file.h"

#include <limits>
#include <vector>

namespace core {

namespace {

constexpr int LinesPerRecord = 6;

// Where each record starts and which level it belongs to: the draw then reads only the records it
// accepts instead of reading the base from its start for every attempt.
struct BaseIndex {
    std::vector<std::uint64_t> Offsets;
    std::vector<std::uint8_t> Levels;
    std::array<std::int32_t, LevelCount + 1> RecordsOfLevel{};
};

BaseIndex IndexBase(TextFileReader& file) {
    BaseIndex index;
    std::string line;
    for (;;) {
        const int next = file.PeekByte();
        if (next < 0 || next == TextFileReader::EndOfFileMark)
            break;
        if (index.Offsets.size() == static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw QuizError("Too many records in base.txt");
        index.Offsets.push_back(file.Offset());
        for (int i = 0; i < LinesPerRecord; ++i)
            file.ReadLine(line);
        const int level = LevelOfText(line);
        index.Levels.push_back(static_cast<std::uint8_t>(level));
        ++index.RecordsOfLevel[static_cast<std::size_t>(level)];
    }
    return index;
}

QuestionRecord ReadRecordAt(TextFileReader& file, std::uint64_t offset) {
    QuestionRecord record;
    file.SeekToLineStart(offset);
    file.ReadLine(record.Question);
    file.ReadLine(record.CorrectAnswer);
    for (std::string& wrong : record.WrongAnswers)
        file.ReadLine(wrong);
    file.ReadLine(record.LevelText);
    return record;
}

} // namespace

int LevelOfText(const std::string& levelText) {
    if (levelText.empty() || levelText.size() > 2 || levelText[0] < '1' || levelText[0] > '9')
        return 0;
    if (levelText.size() == 1)
        return levelText[0] - '0';
    if (levelText[1] < '0' || levelText[1] > '9')
        return 0;
    const int level = (levelText[0] - '0') * 10 + (levelText[1] - '0');
    return level <= LevelCount ? level : 0;
}

void LoadQuestions(const std::string& path, RandomSource& random, QuestionSet& questions,
                   std::int32_t& recordCount) {
    TextFileReader file(path);
    const BaseIndex index = IndexBase(file);
    for (int level = 1; level <= LevelCount; ++level) {
        if (index.RecordsOfLevel[static_cast<std::size_t>(level)] == 0)
            throw QuizError("No question of level " + std::to_string(level) + " in base.txt");
    }
    recordCount = static_cast<std::int32_t>(index.Offsets.size());

    for (int level = 1; level <= LevelCount; ++level) {
        std::int32_t drawn;
        do {
            drawn = random.NextInt(recordCount);
        } while (index.Levels[static_cast<std::size_t>(drawn)] != level);
        questions[level] = ReadRecordAt(file, index.Offsets[static_cast<std::size_t>(drawn)]);
    }
}

} // namespace core
