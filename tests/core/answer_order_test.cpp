#include "core/answer_order.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using core::AnswerSlots;

struct OrderCase {
    core::SlotKeys Keys;
    AnswerSlots Expected;
};

TEST(OrderSlotsByKeys, PutsTheLargestKeyFirstAndNeverExchangesEqualKeys) {
    const OrderCase cases[] = {
        {{0.1, 0.2, 0.3, 0.4}, {"D", "C", "B", "A"}}, {{0.9, 0.8, 0.7, 0.6}, {"A", "B", "C", "D"}},
        {{0.5, 0.5, 0.5, 0.5}, {"A", "B", "C", "D"}}, {{0.2, 0.7, 0.7, 0.1}, {"B", "C", "A", "D"}},
        {{0.0, 0.3, 0.0, 0.3}, {"B", "D", "C", "A"}},
    };
    for (const OrderCase& c : cases) {
        AnswerSlots slots{"A", "B", "C", "D"};
        core::OrderSlotsByKeys(slots, c.Keys);
        EXPECT_EQ(slots, c.Expected) << c.Keys[0] << ' ' << c.Keys[1] << ' ' << c.Keys[2] << ' ' << c.Keys[3];
    }
}

core::QuestionRecord Record() {
    return {"Q", "right", {"w1", "w2", "w3"}, "1"};
}

TEST(ShuffleAnswers, DrawsFourKeysForTheSlotsInRecordOrder) {
    testing_support::ScriptedRandomSource random({}, {0.4, 0.1, 0.9, 0.2, 0.77});
    const AnswerSlots slots = core::ShuffleAnswers(Record(), random);
    EXPECT_EQ(slots, (AnswerSlots{"w2", "right", "w3", "w1"}));
    ASSERT_EQ(random.Doubles.size(), 1u);
    EXPECT_EQ(random.Doubles.front(), 0.77);
}

TEST(ShuffleAnswers, GivesEveryOrderAndEverySlotAboutEquallyOften) {
    core::MersenneRandomSource random(2024);
    std::map<AnswerSlots, int> orders;
    std::array<int, 4> correctInSlot{};
    constexpr int Shows = 24000;
    for (int i = 0; i < Shows; ++i) {
        const AnswerSlots slots = core::ShuffleAnswers(Record(), random);
        ++orders[slots];
        for (std::size_t s = 0; s < 4; ++s)
            correctInSlot[s] += slots[s] == "right";
    }
    ASSERT_EQ(orders.size(), 24u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, Shows / 24, Shows / 24 / 8);
    for (int count : correctInSlot)
        EXPECT_NEAR(count, Shows / 4, Shows / 4 / 20);
}

} // namespace
