/*
 * Finds the entity picked before a command and turns its xdata mark into a LISP answer:
 * CheckObjectFunction asks GetImpliedObjectMark, which in turn asks GetImpliedObject.
 */
#include "warmline/objects/ImpliedObject.h"

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/AdsName.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/LispFunctions.h"
#include "plinth/xdata/EntityMarks.h"

namespace wl {

bool GetImpliedObject(AcDbObjectId& id) {
    ads_name set = {0, 0};
    if (acedSSGet(L"_I", nullptr, nullptr, nullptr, set) != RTNORM) return false;
    Adesk::Int32 length = 0;
    bool found = acedSSLength(set, &length) == RTNORM && length <= 1;
    if (found && length == 1) {
        ads_name entity;
        found = acedSSName(set, 0, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk;
    }
    // From here back to acedSSGet no failure returns early; each only clears `found`, so the
    // selection set is freed on every path.
    acedSSFree(set);
    return found;
}

int GetImpliedObjectMark() {
    AcDbObjectId id;
    if (!GetImpliedObject(id)) return 0;
    if (utlXData::checkEntity(id, L"KEST_TEV")) return 1;
    return utlXData::checkEntity(id, L"KEST_WL") ? 2 : 0;
}

int CheckObjectFunction() {
    if (acedGetFunCode() != 0) return AcRx::kRetError;
    if (const int mark = GetImpliedObjectMark(); mark != 0) {
        // The list is a single short, closed by the final 0.
        const ResBufChain list(acutBuildList(RTSHORT, mark, 0));
        acedRetList(list.get());
    }
    return AcRx::kRetOK;
}

}  // namespace wl
