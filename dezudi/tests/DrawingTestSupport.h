#pragma once
// What the drawing tests share: a section with content in a working drawing, its entities
// sorted into the host's object cache by their host entry, and extended data reads.

#include <map>
#include <optional>

#include "dezudi/drawing/CellObjectCollector.h"
#include "dezudi/layout/content/HeadRecords.h"
#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/parts/Part.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/xdata/AppXdata.h"

namespace dezuditest {

inline const CString kHostApp = L"KEST_WARMLINE";
inline const CString kGuid = L"1F2E";

inline CPartStyle DrawnStyle() {
    CPartStyle style;
    style.SetHeadWidth(40.0);
    style.SetHeadWorkDistance(5.0);
    style.SetHeight(12.0);
    style.info.title = L"Отметки земли";
    return style;
}

// A section 200 long with a head and three values, not drawn yet.
inline std::unique_ptr<CPart> FilledSection() {
    auto section = std::make_unique<CPart>(AcGePoint2d(10, 20), 200.0, kGuid, DrawnStyle(),
                                           AcGeVector2d(1, 0));
    section->SetKey(kGuid);
    section->AddValue(std::make_shared<CellHeadInfo>(L"Отметки земли", dezudi::Center, 1.0), true);
    section->AddValues({std::make_shared<CellTextInfo>(L"12,5", 30.0),
                        std::make_shared<CellTextWithLinesInfo>(L"7,0", 100.0)});
    return section;
}

// The model space entities by the host entry's kind code.
inline std::map<int, AcDbObjectIdArray> ObjectCache(AcDbDatabase* db) {
    std::map<int, AcDbObjectIdArray> cache;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    EXPECT_EQ(space->newIterator(raw, true, true), Acad::eOk);
    const std::unique_ptr<AcDbBlockTableRecordIterator> iterator(raw);
    for (; !iterator->done(); iterator->step(true, true)) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        ArxDbgAppXdata host(kHostApp, db);
        int kind = 0;
        if (host.getXdata(entity.object()) && host.getInteger(7500, kind)) cache[kind].append(id);
    }
    return cache;
}

// Candidates over the cache's lists of content kinds.
// The drawing's cached entities and one load's candidates over them; the load's end strikes
// from the cache what its cells took.
struct Candidates {
    explicit Candidates(AcDbDatabase* db) : cache(ObjectCache(db)) {}
    CCellCandidates* lists() { return &*load; }
    void EndLoad() { load.reset(); }

    std::map<int, AcDbObjectIdArray> cache;
    std::optional<CCellCandidates> load{std::in_place, &cache[45], &cache[46], &cache[47],
                                        &cache[54]};
};

inline CString StringItem(const AcDbObjectId& id, const wchar_t* app, int tag) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    ArxDbgAppXdata data(app, object->database());
    CString value;
    EXPECT_TRUE(data.getXdata(object.object()) && data.getString(tag, value)) << app << tag;
    return value;
}

inline int IntItem(const AcDbObjectId& id, const wchar_t* app, int tag) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    ArxDbgAppXdata data(app, object->database());
    int value = -1;
    EXPECT_TRUE(data.getXdata(object.object()) && data.getInteger(tag, value)) << app << tag;
    return value;
}

}  // namespace dezuditest
