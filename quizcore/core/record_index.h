#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace core {

// What the draw needs to know of a base's records: half a byte a record for its level (0 for none), and
// where every AnchorSpacing-th record starts; a record between two anchors is found by skipping whole
// records from the one before it. Kept in fixed blocks, so that it never copies itself while growing
// and holds about one byte a record whatever the size of the base. Half bytes keep the levels of a
// million records within a core's cache for the draw's random lookups. A base read in two parts on two
// threads has the second part's index appended as it is, numbered on after the first part's records.
class RecordIndex {
public:
    static constexpr std::uint32_t AnchorSpacing = 8;
    // Start offsets are kept in 32 bits; the indexer's file bound keeps them below this.
    static constexpr std::uint64_t OffsetLimit = std::uint64_t{1} << 32;

    void Add(std::uint64_t startOffset, int level) {
        const auto start = static_cast<std::uint32_t>(startOffset);
        const auto levelByte = static_cast<std::uint8_t>(level);
        Add(&start, &levelByte, 1);
    }
    // Adds `count` records at once, the i-th starting at `starts[i]` with level `levels[i]`.
    void Add(const std::uint32_t* starts, const std::uint8_t* levels, std::size_t count);

    // The records of `tail` follow this index's own; neither may have a part appended already.
    void Append(RecordIndex&& tail);

    std::int32_t Count() const { return RecordCount + TailCount(); }
    int LevelOf(std::int32_t record) const {
        // Chosen by a mask, not a branch: the draw looks up records at random in either part, and a
        // compiler turns the plain choice into a branch that fails every other time.
        const auto inTail = static_cast<std::uintptr_t>(record >= RecordCount);
        const std::uintptr_t mask = 0 - inTail;
        const auto* part =
            reinterpret_cast<const RecordIndex*>((reinterpret_cast<std::uintptr_t>(Tail.get()) & mask) |
                                                 (reinterpret_cast<std::uintptr_t>(this) & ~mask));
        return part->OwnLevelOf(record - (RecordCount & static_cast<std::int32_t>(mask)));
    }
    std::int32_t RecordsOfLevel(int level) const {
        std::int32_t count = Tail ? Tail->RecordsOfLevel(level) : 0;
        for (const auto& counts : LevelCounts)
            count += counts[static_cast<std::size_t>(level)];
        return count;
    }

    // The anchor at or before `record`, and where it starts.
    std::int32_t AnchorBefore(std::int32_t record) const {
        if (record >= RecordCount)
            return RecordCount + Tail->AnchorBefore(record - RecordCount);
        return record - record % static_cast<std::int32_t>(AnchorSpacing);
    }
    std::uint64_t StartOfAnchor(std::int32_t anchor) const {
        if (anchor >= RecordCount)
            return Tail->StartOfAnchor(anchor - RecordCount);
        return Blocks[static_cast<std::uint32_t>(anchor) / BlockRecords]
            ->Anchors[static_cast<std::uint32_t>(anchor) % BlockRecords / AnchorSpacing];
    }

private:
    static constexpr std::uint32_t BlockRecords = 4096;
    static constexpr std::uint32_t LevelsPerWord = 8;
    struct Block {
        std::array<std::uint32_t, BlockRecords / LevelsPerWord> Levels; // the first record lowest
        std::array<std::uint32_t, BlockRecords / AnchorSpacing> Anchors;
    };

    void AddBlock();
    std::int32_t TailCount() const { return Tail ? Tail->RecordCount : 0; }
    int OwnLevelOf(std::int32_t record) const {
        const auto at = static_cast<std::uint32_t>(record);
        return static_cast<int>(Blocks[at / BlockRecords]->Levels[at % BlockRecords / LevelsPerWord] >>
                                    (at % LevelsPerWord * 4) &
                                0xF);
    }

    std::vector<std::unique_ptr<Block>> Blocks;
    Block* Current = nullptr;
    // Levels 0 ... 15, counted in turn in four arrays: a run of records of one level then adds to four
    // counters by turns, none waiting for the one before.
    std::array<std::array<std::int32_t, 16>, 4> LevelCounts{};
    std::int32_t RecordCount = 0; // this part's own
    std::unique_ptr<RecordIndex> Tail;
};

} // namespace core
