/*
 * Runs a filtered selection, opens the first entity in it and copies out its vertices. The
 * selection set lives only for the call, while the opened polyline stays with the caller's
 * pointer.
 */
#include "plinth/common/PolylinePick.h"

#include "platform/db/ids/AdsName.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"

namespace cmnCommonFuncs {

namespace {

// Frees the selection on every way out.
class PickedSet {
public:
    PickedSet() = default;
    // Copying is ruled out because two owners would free the same set.
    PickedSet(const PickedSet&) = delete;
    PickedSet& operator=(const PickedSet&) = delete;
    ~PickedSet() {
        // Both halves still zero means that no set was stored, so there is nothing to free.
        if (m_name[0] != 0 || m_name[1] != 0) acedSSFree(m_name);
    }
    Adesk::Int64* name() { return m_name; }

private:
    ads_name m_name = {0, 0};
};

}  // namespace

int SelectPolyline(AcArray<AcGePoint3d>& points, AcDbObjectPointer<AcDbPolyline>& polyline) {
    const ACHAR* prompts[2] = {L"\nВыберите ПОЛИЛИНИЮ: ", L" "};
    // The filter admits only entities of type LWPOLYLINE.
    const ResBufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
    PickedSet set;
    const int picked = acedSSGet(L"_:$-M:S", prompts, nullptr, filter.get(), set.name());
    if (picked != RTNORM) return picked;
    ads_name entityName = {0, 0};
    AcDbObjectId id;
    // The steps depend on each other and stop at the first failure, which becomes eInvalidInput
    // and so ends in RTFAIL below.
    const Acad::ErrorStatus opened = acedSSName(set.name(), 0, entityName) == RTNORM &&
                                             acdbGetObjectId(id, entityName) == Acad::eOk
                                         ? polyline.open(id, AcDb::kForRead)
                                         : Acad::eInvalidInput;
    // Tested before the general failure, which would otherwise print the message and return
    // RTFAIL.
    if (opened == Acad::eNotThatKindOfClass) return RTCAN;
    if (opened != Acad::eOk) {
        acutPrintf(L"\nUnable to open entity for read ");
        return RTFAIL;
    }
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint3d vertex;
        polyline->getPointAt(i, vertex);
        // Earlier contents of points are kept; a caller wanting just this polyline passes an empty
        // array.
        points.append(vertex);
    }
    return RTNORM;
}

}  // namespace cmnCommonFuncs
