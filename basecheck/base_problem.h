#pragma once

#include <string>

namespace basecheck {

enum class ProblemKind {
    Utf8File,
    BadLevel,
    EmptyLevel,
    PartialRecord,
    IgnoredText,
    EmptyText,
    OuterBlank,
    ControlCharacter,
    RepeatedAnswer,
    RepeatedQuestion,
    SharedAnswer,
    TooWide,
};

// One finding for the base's author; the message is UTF-8 and names the text concerned.
struct Problem {
    ProblemKind Kind;
    // 0 when the problem is of the file as a whole.
    int Line = 0;
    std::string Message;
};

} // namespace basecheck
