#pragma once

#include "core/question_base.h"
#include "core/quiz_error.h"
#include "core/random_source.h"
#include "core/text_file.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace testing_support {

// The base's lines as the line rules read them, past the end included, with the bound on a line's length;
// written out plainly, apart from the reader under test.
class LiteralLines {
public:
    explicit LiteralLines(const std::string& bytes) : Bytes(bytes) {}
    bool AtEnd() const { return Position >= Bytes.size(); }
    std::size_t Offset() const { return Position; }
    char NextByte() const { return Bytes[Position]; }
    std::string Read() {
        ++LineNumber;
        if (AtEnd()) {
            const bool endsWithLineEnd = Bytes.empty() || Bytes.back() == '\n';
            if (endsWithLineEnd && !PastEndGiven) {
                PastEndGiven = true;
                return "";
            }
            return "\x1a";
        }
        const std::size_t lineFeed = std::min(Bytes.find('\n', Position), Bytes.size());
        std::size_t length = lineFeed - Position;
        if (lineFeed < Bytes.size() && length > 0 && Bytes[lineFeed - 1] == '\r')
            --length;
        if (length > core::TextFileReader::MaxLineBytes)
            throw core::QuizError("Line " + std::to_string(LineNumber) +
                                  " of base.txt is longer than 65536 bytes");
        std::string line;
        for (; Position < lineFeed; ++Position) {
            if (Bytes[Position] != '\r')
                line += Bytes[Position];
        }
        ++Position;
        return line;
    }
    core::QuestionRecord ReadRecord() {
        core::QuestionRecord record;
        record.Question = Read();
        record.CorrectAnswer = Read();
        for (auto& wrong : record.WrongAnswers)
            wrong = Read();
        record.LevelText = Read();
        return record;
    }

private:
    const std::string& Bytes;
    std::size_t Position = 0;
    std::uint64_t LineNumber = 0;
    bool PastEndGiven = false;
};

// The draw as first written down: count the records, then for every attempt reread the base from its
// start up to the drawn record. A level without a record fails before the draw, as it must. The tests
// and the fuzzing compare the real draw with it over the same bytes and random numbers.
void LiteralLoadQuestions(const std::string& bytes, core::RandomSource& random, core::QuestionSet& questions,
                          std::int32_t& recordCount);

} // namespace testing_support
