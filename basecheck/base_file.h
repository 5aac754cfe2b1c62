#pragma once

#include "core/question_base.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace basecheck {

constexpr std::size_t LinesPerRecord = core::LinesPerRecord;

// Where each text stands in a record.
constexpr std::size_t QuestionLine = 0;
constexpr std::size_t CorrectAnswerLine = 1;
constexpr std::size_t LevelLine = 5;

// One record of a base: its lines as the programs read them, numbered from 1 as an editor numbers them.
struct BaseRecord {
    int FirstLine = 0;
    // Six lines; fewer only for a record that the file ends inside.
    std::vector<std::string> Lines;

    bool IsWhole() const { return Lines.size() == LinesPerRecord; }
    // The level the programs draw the record for; 0 for none, a partial record included.
    int Level() const { return IsWhole() ? core::LevelOfText(Lines[LevelLine]) : 0; }
    int LineNumber(std::size_t index) const { return FirstLine + static_cast<int>(index); }
};

// What is known of a base file only once it has been read to its end.
struct BaseFileFacts {
    // The text is UTF-8 with letters beyond ASCII rather than Windows-1251.
    bool Utf8 = false;
    // The line of a byte 26 that ends the base early while more text follows it; 0 when there is none.
    int IgnoredTextLine = 0;
};

struct BaseFile : BaseFileFacts {
    std::vector<BaseRecord> Records;
};

// Reads a base by the programs' line rules and hands over its records one at a time, as the programs
// count them, so that a check of a huge base keeps only what it needs. Throws core::QuizError with the
// system's message when the file cannot be read.
BaseFileFacts ReadBaseRecords(const std::string& path, const std::function<void(BaseRecord&&)>& onRecord);

// The same, all records kept.
BaseFile ReadBaseFile(const std::string& path);

// What a line of a record holds, as the report names it: "вопрос", "правильный ответ", ...
std::string RoleOfLine(std::size_t index);

} // namespace basecheck
