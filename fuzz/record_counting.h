#pragma once

#include "core/quiz_error.h"
#include "results_record.h"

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

} // namespace fuzzing
