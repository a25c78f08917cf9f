/*
 * Reads a drawn cellar back from its entities and later refreshes it without reading again. Load
 * goes to LoadFromCache until m_drawn is set and to UpdateGraphics afterwards. SetObjCache has to
 * fill m_objCache first, since the unions, the sections and the drivers' candidates come from
 * there. Reading collects the cells, puts them into the tree and last derives base point and
 * length from the sections, so each step rests on the one before. LoadOldDezudi stands apart and
 * converts old cellars.
 */
#include <numbers>

#include "dezudi/DezudiEntry.h"
#include "dezudi/ObjectSelection.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/cellar/OldDezudiConverter.h"
#include "dezudi/drawing/PartDriver.h"
#include "plinth/xdata/HandleText.h"

namespace {

constexpr int kDrawn = 2;
constexpr double kAhead = 1e-6;

// The cached ids of the kinds that carry the record.
AcDbObjectIdArray Selected(const CDezudi::ObjectCache& cache, std::initializer_list<int> kinds,
                           const wchar_t* record, bool& ok) {
    AcDbObjectIdArray cached;
    // Ids of all the given kinds are pooled first and then filtered by the record in one call; ok
    // carries that call's result.
    for (int kind : kinds) AppendCachedIds(cache, kind, cached);
    AcDbObjectIdArray selected;
    ok = SelectDezudiObjectIds(cached, CString(), record, selected);
    return selected;
}

}  // namespace

void CDezudi::SetObjCache(const ObjectCache& cache, const CCellarMarks* marks) {
    // The ids are picked by m_guid, which must be set by now. Each kind is assigned anew, so one
    // without matches ends up empty instead of keeping earlier ids. With marks given, cache is not
    // read.
    for (int kind = kFirstCellarKind; kind <= kLastCellarKind; ++kind) {
        AcDbObjectIdArray own;
        if (marks != nullptr) {
            marks->Select(kind, m_guid, own);
        } else if (AcDbObjectIdArray cached; AppendCachedIds(cache, kind, cached)) {
            SelectDezudiObjectIds(cached, m_guid, CString(), own);
        }
        m_objCache[kind] = own;
    }
}

bool CDezudi::Load(const CString& key) { return m_drawn ? UpdateGraphics() : LoadFromCache(key); }

bool CDezudi::LoadFromCache(const CString& key) {
    auto rootUnion = std::make_unique<CUnion>(m_dirX);
    m_tree.SetRoot(DezudiItem(std::move(rootUnion)));
    m_guid = key;
    UnionList unions;
    PartList parts;
    if (!LoadUnions(unions) || !LoadParts(parts) || !SetTreeNodes(unions, parts)) return false;
    if (!LoadBasePoint() || !LoadWorkWidth()) return false;
    // Set only after every step succeeded, so a failed first read leaves the cellar undrawn and
    // the next Load reads again.
    m_drawn = true;
    m_state = kDrawn;
    return true;
}

bool CDezudi::LoadUnions(UnionList& unions) {
    bool ok = false;
    // ok is not consulted here, so a cellar can load without unions; LoadParts, in contrast, fails
    // when its selection does.
    const AcDbObjectIdArray ids = Selected(m_objCache, {50}, L"UNION_CELL", ok);
    CCellCandidates candidates = Candidates();
    const AcGeVector2d none(0.0, 0.0);
    for (int i = 0; i < ids.length(); ++i) {
        auto read = std::make_unique<CUnion>(ids[i], m_dirX);
        if (!CUnionDriver(&m_xdataMark, read.get(), &candidates, &none).Load()) return false;
        unions.push_back(std::move(read));
    }
    return true;
}

bool CDezudi::LoadParts(PartList& parts) {
    bool ok = false;
    const AcDbObjectIdArray ids = Selected(m_objCache, {48, 49}, L"WORKING_CELL", ok);
    if (!ok) return false;
    CCellCandidates candidates = Candidates();
    const AcGeVector2d none(0.0, 0.0);
    for (int i = 0; i < ids.length(); ++i) {
        auto read = std::make_unique<CPart>(ids[i], m_dirX);
        if (!CPartDriver(&m_xdataMark, read.get(), &candidates, &none).Load(true)) return false;
        // The drawn sections decide the direction: each is constructed with that of the one
        // before, and the last one's stays for the sorting and the base point search.
        m_dirX = read->GetDirectX();
        parts.push_back(std::move(read));
    }
    return true;
}

bool CDezudi::SetTreeNodes(UnionList& unions, PartList& parts) {
    if (m_templateName.IsEmpty()) {
        // Without a template the read cells make the tree as they are.
        UTreeNode* root = m_tree.Root();
        for (auto& unionOf : unions) AddToTree(root, std::move(unionOf));
        for (auto& part : parts) AddToTree(std::move(part));
    } else {
        int status = 0;
        // The tree holds only its new root here, so SetTemplate has no earlier cells to clear. It
        // builds the layout, and ReplaceCells then puts the read cells into it and erases those
        // the template has no place for.
        if (!SetTemplate(m_templateName, status, true)) return false;
        if (!ReplaceCells(unions, parts)) return false;
    }
    // The sort compares the cells' extents, so it waits until the read ones are in the tree.
    SortSiblingItem(m_tree.Root());
    return true;
}

bool CDezudi::LoadBasePoint() {
    const std::vector<CPart*> parts = GetParts();
    if (parts.empty()) return false;
    const AcGeVector2d up = Up();
    AcGePoint2d base = parts.front()->GetBasePoint();
    for (const CPart* part : parts) {
        const AcGePoint2d q = part->GetBasePoint();
        const AcGeVector2d d = q - base;
        // Looks for the section furthest back along m_dirX and, among those level with it, the
        // highest. With m_dirX (1, 0) and up (0, 1), base (0, 0) gives way to (0, 10) by the first
        // test, (5, 20) then passes neither, and (-3, -50) wins by the second.
        if (m_dirX.dotProduct(d) < kAhead && up.angleTo(d) < std::numbers::pi / 2) base = q;
        if (m_dirX.angleTo(d) > std::numbers::pi / 2) base = q;
    }
    m_basePoint = base;
    return true;
}

bool CDezudi::LoadWorkWidth() {
    const std::vector<CPart*> parts = GetParts();
    if (parts.empty()) return false;
    // One length serves the whole cellar, so the first section's stands for all.
    m_length = parts.front()->GetWorkingLength();
    return true;
}

bool CDezudi::UpdateGraphics() {
    UTreeNode* root = m_tree.Root();
    if (!root) return false;
    CCellCandidates candidates = Candidates();
    for (UTreeNode* node : m_tree) {
        UTreeNode* parent = node->parent;
        if (!parent) return false;
        CString key = m_guid;
        // Children of the root are keyed by the cellar's guid, deeper nodes by the handle of the
        // union that owns them, so that union needs its entity by now.
        if (parent != root) {
            const CUnion* owner = parent->item.GetUnion();
            if (!owner) return false;
            key = utlXData::handleToStr(owner->GetObjectId().handle());
        }
        if (CPart* part = node->item.GetSection()) {
            // A hidden section is passed over without error, while a node with neither section nor
            // union fails the update.
            if (!part->GetShowPart()) continue;
            part->SetDezudiGuid(m_guid);
            part->SetKey(key);
            if (!CPartDriver(&m_xdataMark, part, &candidates, &m_displacement)
                     .UpdateObjectsGrafix(false))
                return false;
        } else if (CUnion* unionOf = node->item.GetUnion()) {
            unionOf->SetDezudiGuid(m_guid);
            unionOf->SetKey(key);
            if (!CUnionDriver(&m_xdataMark, unionOf, &candidates, &m_displacement)
                     .UpdateObjectsGrafix(false))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool CDezudi::LoadOldDezudi(std::map<CString, CString>& data) {
    dezudi::IDezudiInit* host = dezudi::GetInitDezudiDll();
    if (!host || !host->GetTemplateHolder()) return false;
    dezudi::COldDezudiConverter converter(*host->GetTemplateHolder());
    converter.Run();
    // data is replaced, not merged. A successful Run has erased the old entities, so a second one
    // over the same drawing no longer finds them.
    data = converter.GetResult();
    return true;
}
