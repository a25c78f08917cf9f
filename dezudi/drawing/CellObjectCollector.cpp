/*
 * Finds the entities that belong to one cell among the caller's candidate lists and builds a
 * loaded object for each. The first query indexes the lists by the cell handle marked on their
 * entities, so later changes to the lists are not seen. Collecting strikes each loaded entity, but
 * the lists themselves are rewritten only when CCellCandidates is destroyed. They must therefore
 * outlive it, and the caller sees them shortened only afterwards.
 */
#include "dezudi/drawing/CellObjectCollector.h"

#include <unordered_map>

#include "dezudi/drawing/CellObjectDriver.h"
#include "dezudi/layout/objects/CellBlockRef.h"
#include "dezudi/layout/objects/CellLine.h"
#include "dezudi/layout/objects/CellNote.h"
#include "dezudi/layout/objects/CellText.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// The text comes by value because MakeLower changes it in place. Handles are hexadecimal, so 2AF
// and 2af must meet under one key.
std::wstring Lower(CString text) { return static_cast<const wchar_t*>(text.MakeLower()); }

// The cell handle an entity names, lower case; empty without a mark.
std::wstring MarkOf(const AcDbObjectId& id) {
    CString mark;
    if (!utlXData::checkEntity(id, dezudi::drawing::kCellMark, mark)) return {};
    return Lower(mark);
}

CCellObjectPtr MakeObject(CCellCandidates::Kind kind, const AcDbObjectId& id) {
    switch (kind) {
        case CCellCandidates::Texts:
            return std::make_shared<CCellText>(id);
        case CCellCandidates::Lines:
            return std::make_shared<CCellLine>(id);
        case CCellCandidates::BlockRefs:
            return std::make_shared<CCellBlockRef>(id);
        case CCellCandidates::Notes:
            return std::make_shared<CCellNote>(id);
    }
    return nullptr;
}

}  // namespace

// The lists must stand in the order of the Kind values, which index m_lists, m_struck and the
// arrays in m_index.
CCellCandidates::CCellCandidates(AcDbObjectIdArray* texts, AcDbObjectIdArray* lines,
                                 AcDbObjectIdArray* blockRefs, AcDbObjectIdArray* notes)
    : m_lists{texts, lines, blockRefs, notes} {}

void CCellCandidates::BuildIndex() {
    m_indexed = true;
    for (int kind = 0; kind < kKinds; ++kind) {
        if (m_lists[kind] == nullptr) continue;
        for (const AcDbObjectId& id : *m_lists[kind]) {
            const std::wstring mark = MarkOf(id);
            if (!mark.empty()) m_index[mark][kind].append(id);
        }
    }
}

CCellCandidates::~CCellCandidates() {
    for (int kind = 0; kind < kKinds; ++kind) {
        AcDbObjectIdArray* list = m_lists[kind];
        if (list == nullptr || m_struck[kind].empty()) continue;
        // The strikes are counted per id because a list may name an entity twice: with A, B, A, C
        // and A struck once, the last A goes and A, B, C remain.
        std::unordered_map<AcDbObjectId, int> left;
        for (const AcDbObjectId& id : m_struck[kind]) ++left[id];
        // From the end, as each strike takes the last occurrence; the rest keep their order.
        std::vector<bool> kept(static_cast<std::size_t>(list->length()), true);
        for (int i = list->length() - 1; i >= 0; --i) {
            const auto found = left.find((*list)[i]);
            if (found == left.end() || found->second == 0) continue;
            --found->second;
            kept[static_cast<std::size_t>(i)] = false;
        }
        int next = 0;
        for (int i = 0; i < list->length(); ++i)
            if (kept[static_cast<std::size_t>(i)]) (*list)[next++] = (*list)[i];
        list->setLogicalLength(next);
    }
}

void CCellCandidates::Strike(Kind kind, const AcDbObjectId& id) { m_struck[kind].push_back(id); }

AcDbObjectIdArray CCellCandidates::Marked(Kind kind, const CString& cellHandle) {
    if (!m_indexed) BuildIndex();
    const auto found = m_index.find(Lower(cellHandle));
    return found == m_index.end() ? AcDbObjectIdArray() : found->second[kind];
}

bool CCellObjectCollector::Collect(const CString& cellarHandle, const CString& cellHandle) {
    m_objects.clear();
    const AcGeVector2d none(0.0, 0.0);
    for (int k = 0; k < CCellCandidates::kKinds; ++k) {
        const auto kind = static_cast<CCellCandidates::Kind>(k);
        for (const AcDbObjectId& id : m_candidates.Marked(kind, cellHandle)) {
            CCellObjectPtr object = MakeObject(kind, id);
            const auto driver = CCellObjectDriver::Make(&m_contextName, object.get(), cellarHandle,
                                                        cellHandle, &none);
            // An entity that does not load is not struck, so it stays in the caller's list.
            if (!driver || !driver->Load()) continue;
            m_candidates.Strike(kind, id);
            // Moving the shared pointer leaves the object itself in place, so the driver's raw
            // pointer still holds until the end of the pass.
            m_objects.push_back(std::move(object));
        }
    }
    return true;
}
