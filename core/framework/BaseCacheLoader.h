#pragma once
// One scan of a drawing's model space: the ids of the entities that carry the framework's
// code stamp, grouped by their object code, each group in model-space order.

#include <map>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"

namespace kest::core {

class CBaseCacheLoader {
public:
    // The name is kept by reference: its owner keeps it alive as long as the loader.
    CBaseCacheLoader(const CString& appName, int tag);
    CBaseCacheLoader(const CBaseCacheLoader& other) = default;
    ~CBaseCacheLoader();

    // Adds the stamped entities of the model space; the working drawing when none is given.
    bool Load(AcDbDatabase* database);
    // False, the array as it was, for a code without entities.
    bool GetObjectIds(int code, AcDbObjectIdArray& ids) const;

private:
    const CString& m_appName;
    int m_tag;
    std::map<int, AcDbObjectIdArray> m_ids;
};

}  // namespace kest::core
