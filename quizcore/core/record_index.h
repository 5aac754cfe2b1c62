#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace core {

// What the draw needs to know of a base's records: half a byte a record for its level (0 for none), and
// where every AnchorSpacing-th record starts; a record between two anchors is found by skipping whole
// records from the one before it. About one byte a record, so that the levels of a million records stay
// within a core's cache for the draw's random lookups.
class RecordIndex {
public:
    static constexpr std::uint32_t AnchorSpacing = 8;
    // Start offsets are kept in 32 bits; the reader's file bound keeps them below this.
    static constexpr std::uint64_t OffsetLimit = std::uint64_t{1} << 32;

    // Adds `count` records, the i-th starting at `starts[i]` with level `levels[i]`.
    void Add(const std::uint32_t* starts, const std::uint8_t* levels, std::size_t count);

    std::int32_t Count() const { return RecordCount; }
    int LevelOf(std::int32_t record) const {
        const auto at = static_cast<std::uint32_t>(record);
        return Levels[at / 2] >> (at % 2 * 4) & 0xF;
    }
    std::int32_t RecordsOfLevel(int level) const {
        std::int32_t count = 0;
        for (const auto& counts : LevelCounts)
            count += counts[static_cast<std::size_t>(level)];
        return count;
    }

    // The anchor at or before `record`, and where it starts.
    std::int32_t AnchorBefore(std::int32_t record) const {
        return record - record % static_cast<std::int32_t>(AnchorSpacing);
    }
    std::uint64_t StartOfAnchor(std::int32_t anchor) const {
        return Anchors[static_cast<std::uint32_t>(anchor) / AnchorSpacing];
    }

private:
    std::vector<std::uint8_t> Levels; // two records a byte, the first in the low half
    std::vector<std::uint32_t> Anchors;
    // Levels 0 ... 15, counted in turn in four arrays: a run of records of one level, as bases are
    // written, then adds to four counters by turns, none waiting for the one before.
    std::array<std::array<std::int32_t, 16>, 4> LevelCounts{};
    std::int32_t RecordCount = 0;
};

} // namespace core
