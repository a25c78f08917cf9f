#pragma once
// What a container writes of its members: a file keeps no erased object, a copy or the
// state kept for undo keeps all of them.

#include <vector>

#include "platform/db/filing/Filer.h"

namespace platform::db {

inline std::vector<AcDbObjectId> KeptIds(const AcDbDwgFiler* filer,
                                         const std::vector<AcDbObjectId>& ids) {
    if (filer->filerType() != AcDb::kFileFiler) return ids;
    std::vector<AcDbObjectId> kept;
    for (const AcDbObjectId& id : ids)
        if (id.isValid() && !id.isErased()) kept.push_back(id);
    return kept;
}

}  // namespace platform::db
