#pragma once
// String tables: each resource holds a block of 16 texts, each a count of UTF-16 units and the
// units; block n (its name's ordinal) holds the ids (n - 1) * 16 to n * 16 - 1.

#include <map>
#include <string>

#include "platform/base/modules/ResourceFile.h"

namespace platform {

// Adds the block's texts that are not empty to `strings`.
void ReadStringBlock(const ResourceEntry& block, std::map<UINT, std::wstring>& strings);

}  // namespace platform
