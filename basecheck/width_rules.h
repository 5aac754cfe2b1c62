#pragma once

#include "base_file.h"
#include "base_problem.h"
#include "text_fit.h"

#include <vector>

namespace basecheck {

// Every text of a whole record that would be cut off, or wrap past three lines, where it is shown.
void CheckRecordWidths(const BaseRecord& record, const TextFit& fit, std::vector<Problem>& problems);

// Every text of the whole records that would be cut off, or wrap past three lines, where it is shown.
std::vector<Problem> CheckWidths(const BaseFile& base, const TextFit& fit);

} // namespace basecheck
