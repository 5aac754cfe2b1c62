#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace core {

// What the draw needs to know of a base's records: one byte a record for its level (0 for none), and
// where every AnchorSpacing-th record starts; a record between two anchors is found by skipping whole
// records from the one before it. Kept in fixed blocks, so that it never copies itself while growing
// and holds about 1.1 bytes a record whatever the size of the base.
class RecordIndex {
public:
    static constexpr std::int32_t AnchorSpacing = 64;

    void Add(std::uint64_t startOffset, int level) {
        const std::int32_t inBlock = RecordCount % BlockRecords;
        if (inBlock == 0)
            AddBlock();
        Block& block = *Blocks.back();
        if (inBlock % AnchorSpacing == 0)
            block.Anchors[static_cast<std::size_t>(inBlock / AnchorSpacing)] = startOffset;
        block.Levels[static_cast<std::size_t>(inBlock)] = static_cast<std::uint8_t>(level);
        ++LevelCounts[static_cast<std::size_t>(level)];
        ++RecordCount;
    }

    std::int32_t Count() const { return RecordCount; }
    int LevelOf(std::int32_t record) const {
        return Blocks[static_cast<std::size_t>(record / BlockRecords)]
            ->Levels[static_cast<std::size_t>(record % BlockRecords)];
    }
    std::int32_t RecordsOfLevel(int level) const { return LevelCounts[static_cast<std::size_t>(level)]; }

    // The anchor at or before `record`, and where it starts.
    std::int32_t AnchorBefore(std::int32_t record) const { return record - record % AnchorSpacing; }
    std::uint64_t StartOfAnchor(std::int32_t anchor) const {
        return Blocks[static_cast<std::size_t>(anchor / BlockRecords)]
            ->Anchors[static_cast<std::size_t>(anchor % BlockRecords / AnchorSpacing)];
    }

private:
    static constexpr std::int32_t BlockRecords = 4096;
    struct Block {
        std::array<std::uint8_t, BlockRecords> Levels;
        std::array<std::uint64_t, BlockRecords / AnchorSpacing> Anchors;
    };

    void AddBlock();

    std::vector<std::unique_ptr<Block>> Blocks;
    std::array<std::int32_t, 16> LevelCounts{}; // levels 0 ... 15
    std::int32_t RecordCount = 0;
};

} // namespace core
