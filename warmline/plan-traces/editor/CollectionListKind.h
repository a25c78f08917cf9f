#pragma once
// What every plan collection's side of the list editor does alike: its objects in collection
// order, and the erase on OK of the rows deleted.

#include <set>
#include <vector>

#include "warmline/plan-traces/editor/ListEditorKind.h"

namespace wl::plan {

template <class Collection>
class CCollectionListKind : public IListEditorKind {
public:
    explicit CCollectionListKind(Collection& collection) : m_collection(collection) {}

    std::vector<CKestObject*> All() const override {
        std::vector<CKestObject*> all;
        for (const auto& object : m_collection.GetObjects()) all.push_back(object.get());
        return all;
    }

    void Erase(const std::vector<AcDbObjectId>& ids) override {
        for (const AcDbObjectId& id : std::set<AcDbObjectId>(ids.begin(), ids.end()))
            m_collection.EraseData(id);
    }

protected:
    ~CCollectionListKind() = default;

    Collection& m_collection;
};

}  // namespace wl::plan
