#include "plinth/database/EntitySearch.h"

#include "platform/db/AdsName.h"
#include "platform/ed/SelectionSets.h"

namespace cmnAcadDB {

bool getSelectedEntities(AcDbObjectIdArray& ids) {
    ids.removeAll();
    resbuf* grips = nullptr;
    resbuf* picked = nullptr;
    if (acedSSGetFirst(&grips, &picked) == RTNORM && picked != nullptr &&
        picked->restype != RTNONE) {
        Adesk::Int32 length = 0;
        acedSSLength(picked->resval.rlname, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity = {0, 0};
            AcDbObjectId id;
            if (acedSSName(picked->resval.rlname, i, entity) == RTNORM &&
                acdbGetObjectId(id, entity) == Acad::eOk)
                ids.append(id);
        }
    }
    for (resbuf* set : {grips, picked}) {
        if (set == nullptr) continue;
        if (set->restype == RTPICKS) acedSSFree(set->resval.rlname);
        acutRelRb(set);
    }
    return !ids.isEmpty();
}

}  // namespace cmnAcadDB
