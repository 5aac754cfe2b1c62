#include "core/record_index.h"

namespace core {

void RecordIndex::AddBlock() {
    Blocks.push_back(std::make_unique_for_overwrite<Block>());
}

} // namespace core
