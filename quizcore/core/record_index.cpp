#include "core/record_index.h"

namespace core {

void RecordIndex::Add(const std::uint32_t* starts, const std::uint8_t* levels, std::size_t count) {
    const auto first = static_cast<std::size_t>(RecordCount);
    const std::size_t total = first + count;
    // Zeros: each level is set into its half of a byte.
    Levels.resize((total + 1) / 2);
    Anchors.resize((total + AnchorSpacing - 1) / AnchorSpacing);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = first + i;
        Levels[record / 2] = static_cast<std::uint8_t>(Levels[record / 2] | levels[i] << (record % 2 * 4));
        if (record % AnchorSpacing == 0)
            Anchors[record / AnchorSpacing] = starts[i];
        ++LevelCounts[record % LevelCounts.size()][levels[i]];
    }
    RecordCount = static_cast<std::int32_t>(total);
}

} // namespace core
