#include "hint_slots.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

namespace {

struct SlotCase {
    const char* Name;
    core::AnswerSlots Answers;
    core::SlotKeys Keys;
    int CorrectSlot;
    int WrongSlot;
};

TEST(PickHintSlots, ZeroesTheCorrectSlotsAndTakesTheLargestKeyLowerSlotFirst) {
    const SlotCase cases[] = {
        {"LargestKeyWins", {"W1", "W2", "A", "W3"}, {0.1, 0.9, 0.5, 0.3}, 3, 2},
        {"CorrectKeyIsZeroed", {"W1", "A", "W2", "W3"}, {0.2, 0.9, 0.5, 0.1}, 2, 3},
        {"TieKeepsTheLowerSlot", {"W1", "W2", "W3", "A"}, {0.4, 0.7, 0.7, 0.7}, 4, 2},
        {"TieAfterTheCorrectFirstSlot", {"A", "W1", "W2", "W3"}, {0.9, 0.5, 0.5, 0.5}, 1, 2},
        {"LastOfTwoCorrectTexts", {"W1", "A", "W2", "A"}, {0.3, 0.9, 0.1, 0.9}, 4, 1},
        {"NoCorrectTextMeansSlotOne", {"W1", "W2", "W3", "W4"}, {0.2, 0.1, 0.6, 0.3}, 1, 3},
        {"EveryTextCorrect", {"A", "A", "A", "A"}, {0.5, 0.6, 0.7, 0.8}, 4, 1},
        {"NoOtherKeyAboveZero", {"A", "W1", "W2", "W3"}, {0.8, 0.0, 0.0, 0.0}, 1, 1},
        {"ComparedByteForByte", {"a", "A ", "A", " A"}, {0.9, 0.8, 0.7, 0.6}, 3, 1},
    };
    for (const SlotCase& c : cases) {
        testing_support::ScriptedRandomSource random({}, {c.Keys[0], c.Keys[1], c.Keys[2], c.Keys[3], 0.25});
        const game::HintSlots slots = game::PickHintSlots(c.Answers, "A", random);
        EXPECT_EQ(slots.CorrectSlot, c.CorrectSlot) << c.Name;
        EXPECT_EQ(slots.WrongSlot, c.WrongSlot) << c.Name;
        EXPECT_EQ(random.Doubles.size(), 1u) << c.Name << ": four keys drawn";
    }
}

} // namespace
