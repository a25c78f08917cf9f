#pragma once
// The drawing's entities by object code, from one walk of model space at load; every
// collection's cache loader reads its kind's ids from it instead of walking the drawing again.

#include <map>

#include "core/collections/KestLoader.h"
#include "platform/db/ids/ObjectId.h"

namespace wl {

class CObjectCache : public IObjectCache {
public:
    using Entries = std::map<int, AcDbObjectIdArray>;

    bool IsEmpty() const override { return m_entries.empty(); }
    const AcDbObjectIdArray* Find(int objectCode) const override {
        const auto found = m_entries.find(objectCode);
        return found == m_entries.end() ? nullptr : &found->second;
    }

    // Ids keep the order they are added in.
    void Add(int objectCode, const AcDbObjectId& id) { m_entries[objectCode].append(id); }
    void Clear() { m_entries.clear(); }
    const Entries& GetEntries() const { return m_entries; }

private:
    Entries m_entries;
};

}  // namespace wl
