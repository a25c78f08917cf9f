#pragma once
// A point kind's side of the list editor, written once for every point collection: the
// kind's row gives the texts, the cells of a row, and the collection its objects, its
// properties dialog and its updates. Edits reach the drawing at once, or, for a kind whose
// dialog's OK has effects of its own beyond the record, only at the editor's OK: until then
// each edited record is kept, shown in its row and edited again from there.

#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "warmline/plan-traces/editor/ListEditorKind.h"

namespace wl::plan {

enum class ListEdits { AtOnce, AtOk };

template <class Collection>
class CPointListEditor final : public IListEditorKind {
public:
    using Object = std::remove_pointer_t<decltype(std::declval<Collection&>().GetCurrent())>;
    using Info = typename Collection::Info;
    using CellsOf = std::vector<CString> (*)(const Object&);

    CPointListEditor(Collection& points, const ListEditorTexts& texts, CellsOf cells,
                     ListEdits edits = ListEdits::AtOnce)
        : m_points(points), m_texts(texts), m_cells(cells), m_edits(edits) {}

    const ListEditorTexts& Texts() const override { return m_texts; }

    std::vector<CKestObject*> All() const override {
        std::vector<CKestObject*> all;
        for (const auto& object : m_points.GetObjects()) all.push_back(object.get());
        return all;
    }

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
            if (m_points.EditInfo(edited)) m_edited.insert_or_assign(point.getObjectId(), edited);
            return;
        }
        Info edited = point.GetInfo();
        if (!m_points.EditInfo(edited)) return;
        m_saved.try_emplace(point.getObjectId(), point.GetInfo());
        // A failed update keeps the new record in memory; the row shows it as assigned.
        m_points.UpdateInfo(point, edited);
    }

    void Erase(const std::vector<AcDbObjectId>& ids) override {
        for (const AcDbObjectId& id : std::set<AcDbObjectId>(ids.begin(), ids.end())) {
            m_edited.erase(id);
            m_points.EraseData(id);
        }
    }

    void Commit() override {
        for (const auto& [id, info] : m_edited)
            if (m_points.Find(id)) m_points.UpdateInfo(*m_points.GetCurrent(), info);
    }

    void Restore() override {
        for (const auto& [id, info] : m_saved)
            if (m_points.Find(id)) m_points.UpdateInfo(*m_points.GetCurrent(), info);
    }

private:
    Collection& m_points;
    const ListEditorTexts& m_texts;
    CellsOf m_cells;
    ListEdits m_edits;
    // The records from before each object's first edit, in id order.
    std::map<AcDbObjectId, Info> m_saved;
    // The records waiting for OK, in id order.
    std::map<AcDbObjectId, Info> m_edited;
};

}  // namespace wl::plan
