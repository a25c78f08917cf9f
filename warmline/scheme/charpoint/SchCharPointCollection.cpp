/*
 * Draws characteristic points as circles, carries centre and radius between circle and map, and
 * recomputes the radius from the nets under the point. The driver works on the object currently
 * set on it, and each of its steps fails when that is not a characteristic point. Correct finds
 * the nets through the draft's net collection and leaves the measuring to EnclosingRadius.
 */
#include "warmline/scheme/charpoint/SchCharPointCollection.h"

#include <algorithm>
#include <memory>

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/Circle.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/MarkingNote.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::scheme {

namespace {

const plan::MarkingNoteKind kCharPointNote{L"WL_SCH_CHAR_POINT_NOTE", L"scheme",
                                           L"scheme-cp-note-opt", L"scheme-cp-note-length", 1000};

}  // namespace

CSchCharPointDriver::CSchCharPointDriver()
    : CKestDriver(new plan::CMarkingNoteManager(kCharPointNote)) {}

bool CSchCharPointDriver::Draw() {
    CSchCharPoint* point = Point();
    if (point == nullptr) return false;
    const SchCharPointInfo& info = point->GetInfo();
    auto circle = std::make_unique<AcDbCircle>(kest::cad::ToAcGe3d(info.pos), AcGeVector3d::kZAxis,
                                               info.radius);
    point->SetInsertPosition(kest::cad::ToAcGe(info.pos));
    if (!point->GetDefOptions().ApplyOptions(circle.get())) return false;
    AcDbObjectId id;
    // Until the database has accepted the circle the unique_ptr owns it, so a failure here deletes
    // it. Afterwards the database is the owner, and release prevents a second deletion.
    if (cmnAcadDB::addToModelSpace(circle.get(), id) != Acad::eOk) return false;
    circle.release();
    point->setObjectId(id);
    return true;
}

bool CSchCharPointDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    AcDbCircle* circle = AcDbCircle::cast(entity);
    CSchCharPoint* point = Point();
    AcGePoint2d pos;
    if (circle == nullptr || point == nullptr || !GetDataFromCoreMap(map, L"pos", pos) ||
        circle->setCenter(AcGePoint3d(pos.x, pos.y, 0)) != Acad::eOk)
        return false;
    point->SetInsertPosition(pos);
    double radius = 0.0;
    return GetDataFromCoreMap(map, L"radius", radius) && circle->setRadius(radius) == Acad::eOk;
}

// Reads the circle back in plan, dropping the elevation of its centre, and moves the insert
// position with it.
bool CSchCharPointDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbCircle* circle = AcDbCircle::cast(entity);
    CSchCharPoint* point = Point();
    if (circle == nullptr || point == nullptr) return false;
    const AcGePoint2d centre(circle->center().x, circle->center().y);
    SetDataToCoreMap(map, L"pos", centre);
    point->SetInsertPosition(centre);
    SetDataToCoreMap(map, L"radius", circle->radius());
    return true;
}

// With nets reaching 7 and 9 from the point and a spacing of 4 the radius is 9 + 2 = 11. Without
// nets just the half spacing remains, which is why Correct does not call this for an empty list.
double CSchCharPointCollection::EnclosingRadius(const std::vector<SchNetData>& nets,
                                                const kest::geometry::CPoint2d& point) {
    double reach = 0.0;
    for (const SchNetData& net : nets) reach = std::max(reach, net.BundleReach(point));
    return reach + OptionValue<double>(L"scheme", L"scheme-net-disp") * 0.5;
}

void CSchCharPointCollection::Correct(CSchCharPoint& point) {
    const CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    std::vector<SchNetData> nets;
    // The nets are looked up at the centre as it stands after the edit, so moving the circle onto
    // other nets sizes it for those.
    draft->GetSchNetCollection().GetNetsAt(point.GetInfo().pos, nets);
    if (!nets.empty()) point.GetInfo().radius = EnclosingRadius(nets, point.GetInfo().pos);
}

}  // namespace wl::scheme
