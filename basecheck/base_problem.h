#pragma once

#include <functional>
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
    SharedOptions,
    GiveAway,
    TooWide,
};

// One finding for the base's author; the message is UTF-8 and names the text concerned.
struct Problem {
    ProblemKind Kind;
    // 0 when the problem is of the file as a whole.
    int Line = 0;
    std::string Message;

    // What only a reader can judge, such as options that give the answer away: the author is told, but
    // the base is not faulty for it.
    bool IsWarning() const { return Kind == ProblemKind::GiveAway || Kind == ProblemKind::SharedOptions; }
};

// Where a check that looks across records hands its findings, so that they need not all be held at once.
using ProblemSink = std::function<void(Problem&&)>;

} // namespace basecheck
