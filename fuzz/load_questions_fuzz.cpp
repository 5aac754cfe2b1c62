// The indexed draw against the draw as first written down, which rereads the base for every attempt:
// the same bytes and the same random numbers give the same fifteen records, the same count and the
// same numbers used, or the same error (a level without a record, a line beyond the bound). The input
// chooses the first numbers drawn, so that any record, the last partial one too, can be drawn.
#include "core/question_base.h"
#include "core/quiz_error.h"
#include "core/random_source.h"
#include "fuzz_support.h"
#include "literal_draw.h"

#include <vector>

using fuzzing::Check;

namespace {

// Numbers from the input, each taken modulo the count asked for, then from a generator of fixed seed.
class InputRandomSource : public core::RandomSource {
public:
    explicit InputRandomSource(std::vector<std::uint16_t> values) : Values(std::move(values)) {}
    void Randomize() override {}
    std::int32_t NextInt(std::int32_t count) override {
        if (Next < Values.size())
            return Values[Next++] % count;
        return Fallback.NextInt(count);
    }
    double NextDouble() override { return Fallback.NextDouble(); }

private:
    std::vector<std::uint16_t> Values;
    std::size_t Next = 0;
    core::MersenneRandomSource Fallback{7};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size < 1 + 2 * static_cast<std::size_t>(data[0]))
        return 0;
    std::vector<std::uint16_t> values;
    for (std::size_t i = 0; i < data[0]; ++i)
        values.push_back(static_cast<std::uint16_t>(data[1 + 2 * i] | (data[2 + 2 * i] << 8)));
    const std::size_t baseStart = 1 + 2 * static_cast<std::size_t>(data[0]);
    const std::string bytes(reinterpret_cast<const char*>(data) + baseStart, size - baseStart);
    const std::string path = fuzzing::MemoryFile(bytes);

    InputRandomSource indexedRandom(values), literalRandom(values);
    core::QuestionSet indexed, literal;
    std::int32_t indexedCount = -1, literalCount = -1;
    std::string indexedError, literalError;
    try {
        core::LoadQuestions(path, indexedRandom, indexed, indexedCount);
    } catch (const core::QuizError& error) {
        indexedError = error.Message();
    }
    try {
        testing_support::LiteralLoadQuestions(bytes, literalRandom, literal, literalCount);
    } catch (const core::QuizError& error) {
        literalError = error.Message();
    }
    // A bound's error names the file, which is base.txt to the literal draw and a memory file here.
    const auto isBound = [](const std::string& error) {
        return error.find("longer than") != std::string::npos || error.find("more than") != std::string::npos;
    };
    const bool bothBounds = isBound(indexedError) && isBound(literalError);
    Check(indexedError == literalError || bothBounds, "errors", indexedError + " | " + literalError);
    Check(indexedCount == literalCount, "record count");
    if (!indexedError.empty())
        return 0;
    for (int level = 1; level <= core::LevelCount; ++level) {
        const core::QuestionRecord& a = indexed[level];
        const core::QuestionRecord& b = literal[level];
        Check(a.Question == b.Question && a.CorrectAnswer == b.CorrectAnswer &&
                  a.WrongAnswers == b.WrongAnswers && a.LevelText == b.LevelText,
              "record of level", std::to_string(level));
        Check(a.LevelText == std::to_string(level), "level line", a.LevelText);
    }
    Check(indexedRandom.NextInt(1 << 30) == literalRandom.NextInt(1 << 30), "random numbers used");
    return 0;
}
