#pragma once

#include "core/answer_order.h"
#include "core/random_source.h"

#include <string>

namespace game {

// The slots (1 ... 4) that "50/50" keeps and one of which "75%" names.
struct HintSlots {
    int CorrectSlot;
    int WrongSlot;
};

// Draws four keys for slots 1 to 4. Every slot holding the correct text gets key 0 and the last of them
// is the correct slot (slot 1 when none holds it); the wrong slot has the largest key, the lower slot
// winning a tie, so it is the correct slot only when no other slot drew above 0.
HintSlots PickHintSlots(const core::AnswerSlots& answers, const std::string& correctAnswer,
                        core::RandomSource& random);

} // namespace game
