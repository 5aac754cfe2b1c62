#include "result_notice.h"

#include "main_form.h"
#include "results_record.h"

namespace game {

void ResultNotice::FormShow() {
    RecordResult(Main.ResultCounts, Main.Level);
}

} // namespace game
