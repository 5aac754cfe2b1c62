#include "core/record_index.h"

namespace core {

void RecordIndex::AddBlock() {
    // Zeroed: Add sets the bits of each level into its word.
    Blocks.push_back(std::make_unique<Block>());
    Current = Blocks.back().get();
}

void RecordIndex::Append(RecordIndex&& tail) {
    Tail = std::make_unique<RecordIndex>(std::move(tail));
}

} // namespace core
