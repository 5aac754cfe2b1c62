#include "hint_slots.h"

namespace game {

HintSlots PickHintSlots(const core::AnswerSlots& answers, const std::string& correctAnswer,
                        core::RandomSource& random) {
    core::SlotKeys keys{};
    for (double& key : keys)
        key = random.NextDouble();

    HintSlots slots{1, 1};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] == correctAnswer) {
            keys[i] = 0;
            slots.CorrectSlot = static_cast<int>(i) + 1;
        }
    }
    std::size_t largest = 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i] > keys[largest])
            largest = i;
    }
    slots.WrongSlot = static_cast<int>(largest) + 1;
    return slots;
}

} // namespace game
