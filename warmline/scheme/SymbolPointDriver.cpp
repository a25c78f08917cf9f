/*
 * Keeps a point entity in the drawing and the symbols that belong to it in step with the net under
 * the point. Draw makes the point, the two serialize methods carry its position between entity and
 * map, and the update erases the symbols and places them again from the net found at that
 * position. The list behind SymbolIds is what erasing, placing and reading all work on.
 */
#include "warmline/scheme/SymbolPointDriver.h"

#include <memory>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/Point.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/pattern/SymbolBlocks.h"
#include "warmline/session/WLDraft.h"

namespace wl::scheme {

bool CSymbolPointDriver::Draw() {
    ISymbolPoint* point = Point();
    CKestObject* object = GetObject();
    if (point == nullptr) return false;
    auto entity = std::make_unique<AcDbPoint>(kest::cad::ToAcGe3d(point->Position()));
    object->SetInsertPosition(kest::cad::ToAcGe(point->Position()));
    if (!object->GetDefOptions().ApplyOptions(entity.get())) return false;
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
    // Until the add succeeds the unique_ptr deletes the entity on every early return; from here
    // the drawing holds it.
    entity.release();
    object->setObjectId(id);
    return true;
}

// Store writes the map's position to the entity, load reads it back; both also set the object's
// insert position.
bool CSymbolPointDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    AcGePoint2d pos;
    if (GetObject() == nullptr || !GetDataFromCoreMap(map, L"pos", pos)) return false;
    GetObject()->SetInsertPosition(pos);
    AcDbPoint* point = AcDbPoint::cast(entity);
    return point != nullptr && point->setPosition(AcGePoint3d(pos.x, pos.y, 0)) == Acad::eOk;
}

bool CSymbolPointDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbPoint* point = AcDbPoint::cast(entity);
    if (point == nullptr || GetObject() == nullptr) return false;
    const AcGePoint2d pos(point->position().x, point->position().y);
    SetDataToCoreMap(map, L"pos", pos);
    GetObject()->SetInsertPosition(pos);
    return true;
}

bool CSymbolPointDriver::CompliteUpdate() {
    ISymbolPoint* point = Point();
    if (point == nullptr) return false;
    // Erasing comes before the net lookup, so a point moved off its net does not keep symbols at
    // the old place.
    EraseSymbols(point->SymbolIds());
    const CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    const SchNetData* net = draft->GetSchNetCollection().FindNetAt(point->Position());
    std::vector<kest::geometry::CPoint2d> places;
    // Having nowhere to put symbols counts as success.
    if (net == nullptr || !net->GetNetPoints(point->Position(), places)) return true;
    const double angle = point->TurnsAlongNet() ? (net->endPt - net->startPt).angle() : 0.0;
    return PlaceSymbols(*GetObject(), places, GetObject()->GetDefOptions(), angle,
                        point->SymbolIds());
}

bool CSymbolPointDriver::CompliteLoad() {
    if (ISymbolPoint* point = Point()) ReadSymbols(*GetObject(), point->SymbolIds());
    return true;
}

bool CSymbolPointDriver::ObjectErased() {
    ISymbolPoint* point = Point();
    return point == nullptr || EraseSymbols(point->SymbolIds());
}

}  // namespace wl::scheme
