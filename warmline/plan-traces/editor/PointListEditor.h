#pragma once
// A point kind's side of the list editor, written once for every point collection: the
// kind's row gives the texts, the cells of a row, and the collection its objects, its
// properties dialog and its updates.

#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "warmline/plan-traces/editor/CollectionListKind.h"

namespace wl::plan {

template <class Collection>
class CPointListEditor final : public CCollectionListKind<Collection> {
public:
    using Object = std::remove_pointer_t<decltype(std::declval<Collection&>().GetCurrent())>;
    using Info = typename Collection::Info;
    using CellsOf = std::vector<CString> (*)(const Object&);

    CPointListEditor(Collection& points, const ListEditorTexts& texts, CellsOf cells)
        : CCollectionListKind<Collection>(points), m_texts(texts), m_cells(cells) {}

    const ListEditorTexts& Texts() const override { return m_texts; }

    std::vector<CString> Cells(const CKestObject& object) const override {
        return m_cells(static_cast<const Object&>(object));
    }

    void Edit(CKestObject& object) override {
        auto& point = static_cast<Object&>(object);
        Info edited = point.GetInfo();
        if (!this->m_collection.EditInfo(edited)) return;
        m_saved.try_emplace(point.getObjectId(), point.GetInfo());
        // A failed update keeps the new record in memory; the row shows it as assigned.
        this->m_collection.UpdateInfo(point, edited);
    }

    void Restore() override {
        for (const auto& [id, info] : m_saved)
            if (this->m_collection.Find(id))
                this->m_collection.UpdateInfo(*this->m_collection.GetCurrent(), info);
    }

private:
    const ListEditorTexts& m_texts;
    CellsOf m_cells;
    // The records from before each object's first edit, in id order.
    std::map<AcDbObjectId, Info> m_saved;
};

}  // namespace wl::plan
