#include "dezudi/ObjectSelection.h"

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// The application whose mark names the cellar an entity belongs to.
const wchar_t* const kCellarMark = L"PROF_HANDLE";

}  // namespace

bool AppendCachedIds(const std::map<int, AcDbObjectIdArray>& cache, int kind,
                     AcDbObjectIdArray& out) {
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
        if (!utlXData::checkEntity(entity.object(), kCellarMark, mark)) continue;
        mark.MakeLower();
        if (!key.IsEmpty() && mark != key) continue;
        if (!applicationName.IsEmpty()) {
            ArxDbgAppXdata data(applicationName.GetString(), entity->database());
            if (!data.getXdata(entity.object())) continue;
        }
        out.append(ids[i]);
    }
    return true;
}
