#include "result_notice.h"

#include "game_window.h"
#include "results_record.h"

#include <utility>

namespace game {

void ResultNotice::ShowGameEnd(int level) {
    LevelToCount = level;
    forms::ShowForm(*this);
    LevelToCount = 0;
}

void ResultNotice::Showing() {
    const int level = std::exchange(LevelToCount, 0);
    if (level != 0)
        RecordResult(Main.ResultCounts, level);
}

} // namespace game
