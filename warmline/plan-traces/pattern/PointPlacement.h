#pragma once
// How a point kind keeps its block's place in the map of its graphics and takes it back: the
// position under the row's key with its coordinates in the draft's system, then the angle,
// each kept in the record as soon as it is read; and the marking its note shows.

#include "core/params/CoreMapAccess.h"
#include "plinth/module/GeConversions.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PointKind.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

template <class Info>
void PutPlacement(CoreMap& map, const PointKind& kind, const Info& info) {
    SetDataToCoreMap(map, kind.positionKey, kest::cad::ToAcGe(info.GetPos()));
    SetDataToCoreMap(map, kind.angleKey, info.GetAngle());
}

// The note's text under "name"; a map without it is refused.
template <class Info>
bool TakeMarking(const CoreMap& map, Info& info) {
    CString name;
    if (!GetDataFromCoreMap(map, L"name", name)) return false;
    info.SetName(name);
    return true;
}

// The draft the record was placed in, for the kind to finish with; null where no draft is
// open or a key is missing.
template <class Info>
CWLDraft* TakePlacement(const CoreMap& map, const PointKind& kind, Info& info) {
    CWLDraft* draft = CurrentDraft();
    AcGePoint2d position;
    if (draft == nullptr || !GetDataFromCoreMap(map, kind.positionKey, position)) return nullptr;
    info.SetPos(kest::cad::ToKest(position));
    CCoordSystem coords;
    draft->GetCoordSystem(coords);
    info.SetCoord(kest::cad::ToKest(coords.DrawingToCoord(position)));
    double angle = 0.0;
    if (!GetDataFromCoreMap(map, kind.angleKey, angle)) return nullptr;
    info.SetAngle(angle);
    return draft;
}

}  // namespace wl::plan
