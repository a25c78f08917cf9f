#pragma once
// The stored values of a connection, the same for every connection kind: the record's texts,
// levels and base-model id in the extended data, the position and the turn in the block
// reference; and the kind's template drawing, block and entity options from its options.

#include "core/objects/KestObject.h"
#include "model/network/records/AbonentInfo.h"
#include "warmline/plan-nodes/connection/ConnectionKind.h"

namespace wl::plan {

// Clears the map first; puts the keys of each data part the bits ask for.
void ConnectionToMap(const AbonentInfo& info, CoreMap& map, int parts);
// Takes the keys in their stored order; a missing or unreadable one stops the read, what
// came before it staying in the record. The graphic part needs the drawing's session: it
// gives the coordinates and the trace model the record reads its ground marks through.
bool MapToConnection(const CoreMap& map, int parts, const ConnectionKind& kind, AbonentInfo& info);

CString ConnectionTemplatePath(const ConnectionKind& kind);
CString ConnectionBlockName(const ConnectionKind& kind);
const CEntOptItem& ConnectionEntityOptions(const ConnectionKind& kind);

}  // namespace wl::plan
