#include "result_notice.h"

#include "game_window.h"
#include "results_record.h"

namespace game {

void ResultNotice::Showing() {
    RecordResult(Main.ResultCounts, Main.Level);
}

} // namespace game
