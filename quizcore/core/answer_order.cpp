#include "core/answer_order.h"

#include <utility>

namespace core {

void OrderSlotsByKeys(AnswerSlots& slots, SlotKeys keys) {
    for (std::size_t s = 0; s < 3; ++s) {
        for (std::size_t i = s + 1; i < 4; ++i) {
            if (keys[s] < keys[i]) {
                std::swap(keys[s], keys[i]);
                std::swap(slots[s], slots[i]);
            }
        }
    }
}

AnswerSlots ShuffleAnswers(const QuestionRecord& record, RandomSource& random) {
    AnswerSlots slots{record.CorrectAnswer, record.WrongAnswers[0], record.WrongAnswers[1],
                      record.WrongAnswers[2]};
    SlotKeys keys{};
    for (double& key : keys)
        key = random.NextDouble();
    OrderSlotsByKeys(slots, keys);
    return slots;
}

} // namespace core
