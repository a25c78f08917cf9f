#pragma once
// Files of the oldest versions write an entity's groups without subclass markers; the
// newer versions want them. For the kinds the layer keeps as foreign groups, this puts the
// markers in, so the groups are written back as the newer versions lay them out.

#include <string>

#include "platform/db/filing/DxfPair.h"

namespace platform::db {

// `groups` are the kind's own groups, after those of every entity.
void AddSubclassMarkers(const std::wstring& kind, DxfPairs& groups);

}  // namespace platform::db
