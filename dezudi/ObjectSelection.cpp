/*
 * Offers two ways to pick a cellar's entities by mark: SelectDezudiObjectIds opens each candidate
 * on every call, while CCellarMarks opens the cached ones once in its constructor and answers from
 * an index. Both read marks through MarkedKey and lower-case the requested key, so they match
 * alike. Results are appended; what the output array already holds stays.
 */
#include "dezudi/ObjectSelection.h"

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// The application whose mark names the cellar an entity belongs to.
const wchar_t* const kCellarMark = L"PROF_HANDLE";

// The lower-case key the entity's cellar mark carries; false for one without the mark.
bool MarkedKey(const AcDbEntity& entity, CString& key) {
    if (!utlXData::checkEntity(&entity, kCellarMark, key)) return false;
    key.MakeLower();
    return true;
}

}  // namespace

bool AppendCachedIds(const std::map<int, AcDbObjectIdArray>& cache, int kind,
                     AcDbObjectIdArray& out) {
    // Success depends on the kind's entry, not its length: a kind cached with an empty list gives
    // true and adds nothing.
    const auto found = cache.find(kind);
    if (found == cache.end()) return false;
    for (int i = 0; i < found->second.length(); ++i) out.append(found->second[i]);
    return true;
}

bool SelectDezudiObjectIds(const AcDbObjectIdArray& ids, const CString& dezudiKey,
                           const CString& applicationName, AcDbObjectIdArray& out) {
    if (ids.isEmpty()) return false;
    CString key = dezudiKey;
    key.MakeLower();
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        CString mark;
        // An empty key accepts any marked entity, but one without the mark is refused either way.
        // A key "2AF" is compared as "2af", the form MarkedKey returns.
        if (!MarkedKey(*entity, mark) || (!key.IsEmpty() && mark != key)) continue;
        if (!applicationName.IsEmpty()) {
            ArxDbgAppXdata data(applicationName.GetString(), entity->database());
            // The data itself is not used; reading it only tells whether the entity has any of
            // this application.
            if (!data.getXdata(entity.object())) continue;
        }
        out.append(ids[i]);
    }
    return true;
}

CCellarMarks::CCellarMarks(const std::map<int, AcDbObjectIdArray>& cache, int firstKind,
                           int lastKind) {
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        const auto cached = cache.find(kind);
        if (cached == cache.end()) continue;
        // Creates the kind's entry before its entities are read, so Select still knows a cached
        // kind in which nothing carries a mark.
        Kind& filed = m_kinds[kind];
        for (int i = 0; i < cached->second.length(); ++i) {
            const AcDbObjectId& id = cached->second[i];
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk) continue;
            CString mark;
            if (!MarkedKey(*entity, mark)) continue;
            // Each id is filed twice: in the full list, which serves an empty key in cache order,
            // and under its own key.
            filed.marked.append(id);
            filed.byKey[std::wstring(mark.GetString())].append(id);
        }
    }
}

bool CCellarMarks::Select(int kind, const CString& dezudiKey, AcDbObjectIdArray& out) const {
    const auto filed = m_kinds.find(kind);
    if (filed == m_kinds.end()) return false;
    CString key = dezudiKey;
    key.MakeLower();
    const AcDbObjectIdArray* ids = &filed->second.marked;
    if (!key.IsEmpty()) {
        const auto found = filed->second.byKey.find(std::wstring(key.GetString()));
        // A known kind without entities of this cellar is a success that adds nothing; false is
        // kept for a kind the cache did not hold.
        if (found == filed->second.byKey.end()) return true;
        ids = &found->second;
    }
    // The index may be older than the drawing's present state, so ids erased in the meantime are
    // dropped here.
    for (int i = 0; i < ids->length(); ++i)
        if (!(*ids)[i].isErased()) out.append((*ids)[i]);
    return true;
}
