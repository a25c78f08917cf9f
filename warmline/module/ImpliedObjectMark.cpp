/*
 * Reads the pickfirst selection, opens its object for reading when it is the only one, and looks
 * for extended data under two application names. The LISP entry point wraps the resulting mark in
 * a list.
 */
#include "warmline/module/ImpliedObjectMark.h"

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/Object.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/LispFunctions.h"

namespace wl {

namespace {

bool Carries(const AcDbObject& object, const wchar_t* appName) {
    const ResBufChain data(object.xData(appName));
    return data != nullptr;
}

int MarkOf(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return 0;
    // The order decides for an object that carries both names: it gives 1, not 2.
    if (Carries(*object.operator->(), L"KEST_TEV")) return 1;
    return Carries(*object.operator->(), L"KEST_WL") ? 2 : 0;
}

}  // namespace

int GetImpliedObjectMark() {
    resbuf* picked = nullptr;
    if (acedSSGetFirst(nullptr, &picked) != RTNORM || picked == nullptr) return 0;
    const ResBufChain owned(picked);
    if (picked->restype != RTPICKS) return 0;
    // The set's name is copied out of the buffer, as the length, name and free calls below take an
    // ads_name.
    const ads_name set = {picked->resval.rlname[0], picked->resval.rlname[1]};
    Adesk::Int32 length = 0;
    int mark = 0;
    ads_name entity;
    AcDbObjectId id;
    if (acedSSLength(set, &length) == RTNORM && length == 1 &&
        acedSSName(set, 0, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
        mark = MarkOf(id);
    // Releasing the result buffer does not release the selection set it names, and the editor
    // allows only a limited number of open sets, so the set is freed here whatever the checks
    // gave.
    acedSSFree(set);
    return mark;
}

int CheckObjectFunction() {
    if (acedGetFunCode() != 0) return AcRx::kRetError;
    if (const int mark = GetImpliedObjectMark(); mark != 0) {
        // The closing 0 ends the variable argument list; a mark of 2 reaches LISP as (2).
        const ResBufChain list(acutBuildList(RTSHORT, mark, 0));
        acedRetList(list.get());
    }
    return AcRx::kRetOK;
}

}  // namespace wl
