#pragma once
// A point kind's side of the list editor, written once for every point collection: the
// kind's row gives the texts, the cells of a row, and the collection its objects, its
// properties dialog and its updates. Edits reach the drawing at once, or, for a kind whose
// dialog's OK has effects of its own beyond the record, only at the editor's OK: until then
// each edited record is kept, shown in its row and edited again from there.

#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "warmline/plan-traces/editor/CollectionListKind.h"

namespace wl::plan {

enum class ListEdits { AtOnce, AtOk };

template <class Collection>
class CPointListEditor final : public CCollectionListKind<Collection> {
public:
    using Object = std::remove_pointer_t<decltype(std::declval<Collection&>().GetCurrent())>;
    using Info = typename Collection::Info;
    using CellsOf = std::vector<CString> (*)(const Object&);

    CPointListEditor(Collection& points, const ListEditorTexts& texts, CellsOf cells,
                     ListEdits edits = ListEdits::AtOnce)
        : CCollectionListKind<Collection>(points), m_texts(texts), m_cells(cells), m_edits(edits) {}

    const ListEditorTexts& Texts() const override { return m_texts; }

    std::vector<CString> Cells(const CKestObject& object) const override {
        const auto& point = static_cast<const Object&>(object);
        const auto edited = m_edited.find(point.getObjectId());
        if (edited == m_edited.end()) return m_cells(point);
        Object shown(point);
        shown.SetInfo(edited->second);
        return m_cells(shown);
    }

    void Edit(CKestObject& object) override {
        auto& point = static_cast<Object&>(object);
        if (m_edits == ListEdits::AtOk) {
            const auto kept = m_edited.find(point.getObjectId());
            Info edited = kept != m_edited.end() ? kept->second : point.GetInfo();
            if (this->m_collection.EditInfo(edited))
                m_edited.insert_or_assign(point.getObjectId(), edited);
            return;
        }
        Info edited = point.GetInfo();
        if (!this->m_collection.EditInfo(edited)) return;
        m_saved.try_emplace(point.getObjectId(), point.GetInfo());
        // A failed update keeps the new record in memory; the row shows it as assigned.
        this->m_collection.UpdateInfo(point, edited);
    }

    void Erase(const std::vector<AcDbObjectId>& ids) override {
        for (const AcDbObjectId& id : ids) m_edited.erase(id);
        CCollectionListKind<Collection>::Erase(ids);
    }

    void Commit() override {
        for (const auto& [id, info] : m_edited)
            if (this->m_collection.Find(id))
                this->m_collection.UpdateInfo(*this->m_collection.GetCurrent(), info);
    }

    void Restore() override {
        for (const auto& [id, info] : m_saved)
            if (this->m_collection.Find(id))
                this->m_collection.UpdateInfo(*this->m_collection.GetCurrent(), info);
    }

private:
    const ListEditorTexts& m_texts;
    CellsOf m_cells;
    ListEdits m_edits;
    // The records from before each object's first edit, in id order.
    std::map<AcDbObjectId, Info> m_saved;
    // The records waiting for OK, in id order.
    std::map<AcDbObjectId, Info> m_edited;
};

}  // namespace wl::plan
