#pragma once

#include "core/question_base.h"
#include "core/random_source.h"

#include <array>
#include <string>

namespace core {

// The four answers of the shown question in display order; index 0 is slot 1.
using AnswerSlots = std::array<std::string, 4>;
using SlotKeys = std::array<double, 4>;

// Orders the slots by their keys, largest first, by pairwise exchanges: for each slot s and each later
// slot i, a smaller key at s is exchanged with i. Equal keys are never exchanged.
void OrderSlotsByKeys(AnswerSlots& slots, SlotKeys keys);

// The record's answers in record order (correct answer first), then ordered by four fresh keys drawn
// for slots 1 to 4; every one of the 24 orders is equally likely.
AnswerSlots ShuffleAnswers(const QuestionRecord& record, RandomSource& random);

} // namespace core
