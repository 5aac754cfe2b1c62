#pragma once

#include "core/integer_text.h"
#include "core/quiz_error.h"
#include "fuzz_support.h"
#include "results_record.h"

#include <climits>
#include <cstdint>
#include <string>

namespace fuzzing {

// Counts a game ended at `level`; the error's message, or "" when it was counted.
inline std::string ErrorOfCounting(game::ResultsRecord& record, int level) {
    try {
        game::RecordResult(record, level);
    } catch (const core::QuizError& error) {
        return error.Message();
    }
    return "";
}

// What counting a game at `level` should make of the record `old`, read the way the game reads it.
struct ModelCount {
    // The count of the level before, 0 when it is no number.
    std::int32_t Before = 0;
    // The game's error when the line is no number or is already the largest; "" when it can be counted.
    std::string Error;
    // The record once counted; the old one where the count fails.
    std::string Counted;
};

inline ModelCount ModelCounting(const std::string& old, int level) {
    ModelCount model;
    const std::string line = ModelReadLine(old, ModelLines(old), static_cast<std::size_t>(level - 1));
    try {
        model.Before = core::StrToInt(line);
        if (model.Before == INT32_MAX)
            model.Error = "Integer overflow";
    } catch (const core::QuizError& error) {
        model.Error = error.Message();
    }
    model.Counted = model.Error.empty() ? RaisedRecord(old, level, 1) : old;
    return model;
}

} // namespace fuzzing
