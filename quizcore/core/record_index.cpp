#include "core/record_index.h"

namespace core {

void RecordIndex::Add(std::uint64_t startOffset, int level) {
    const std::int32_t inBlock = RecordCount % BlockRecords;
    if (inBlock == 0)
        Blocks.push_back(std::make_unique_for_overwrite<Block>());
    Block& block = *Blocks.back();
    if (inBlock % AnchorSpacing == 0)
        block.Anchors[static_cast<std::size_t>(inBlock / AnchorSpacing)] = startOffset;
    block.Levels[static_cast<std::size_t>(inBlock)] = static_cast<std::uint8_t>(level);
    ++LevelCounts[static_cast<std::size_t>(level)];
    ++RecordCount;
}

} // namespace core
