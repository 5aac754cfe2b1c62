#include "core/record_index.h"

#include <algorithm>

namespace core {

void RecordIndex::AddBlock() {
    // Zeroed: Add sets the bits of each level into its word.
    Blocks.push_back(std::make_unique<Block>());
    Current = Blocks.back().get();
}

void RecordIndex::Add(const std::uint32_t* starts, const std::uint8_t* levels, std::size_t count) {
    auto record = static_cast<std::uint32_t>(RecordCount);
    for (std::size_t i = 0; i < count;) {
        if (record % BlockRecords == 0)
            AddBlock();
        // The records that go into the current block, their levels gathered a word at a time.
        const std::uint32_t inBlock = record % BlockRecords;
        const std::size_t here = std::min<std::size_t>(count - i, BlockRecords - inBlock);
        Block& block = *Current;
        std::uint32_t word = block.Levels[inBlock / LevelsPerWord];
        for (const std::size_t last = i + here; i < last; ++i, ++record) {
            const std::uint32_t at = record % BlockRecords;
            if (at % AnchorSpacing == 0)
                block.Anchors[at / AnchorSpacing] = starts[i];
            word |= std::uint32_t{levels[i]} << at % LevelsPerWord * 4;
            ++LevelCounts[record % LevelCounts.size()][levels[i]];
            if (at % LevelsPerWord == LevelsPerWord - 1) {
                block.Levels[at / LevelsPerWord] = word;
                word = 0;
            }
        }
        if (record % LevelsPerWord != 0)
            block.Levels[(record - 1) % BlockRecords / LevelsPerWord] = word;
    }
    RecordCount = static_cast<std::int32_t>(record);
}

void RecordIndex::Append(RecordIndex&& tail) {
    Tail = std::make_unique<RecordIndex>(std::move(tail));
}

} // namespace core
