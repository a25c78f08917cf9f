/*
 * Draws a net's axis as a line entity and rebuilds the pipe lines and marks beside it on each
 * completed update. Draw gives the net the id of its axis. CompliteUpdate erases the entities
 * tracked so far, draws new ones through DrawPipeLines and stores their handles on the axis;
 * CompliteLoad reads the handles back, so that an update or an erase in a later session still
 * finds them. The steps share two id lists held by the net, one for the lines and one for the
 * marks.
 */
#include "warmline/scheme/net/SchNetDriver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/params/CoreMapAccess.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/tables/SortentsTable.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/UcsMatrix.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/scheme/net/SchNet.h"
#include "warmline/scheme/net/SchSectionManager.h"
#include "warmline/scheme/pattern/HandleList.h"

namespace wl::scheme {

using kest::geometry::CVector2d;

namespace {

// These names are the keys of the stored handle lists. Changing one leaves the lines or marks of
// existing drawings untracked, so that updates would no longer erase them.
const wchar_t kPipeLinesApp[] = L"netsIDs";
const wchar_t kMarksApp[] = L"netsMarksIDs";
constexpr double kUpsideDownSlack = 0.5 * std::numbers::pi / 180.0;

AcGePoint3d At(const kest::geometry::CPoint2d& point) { return kest::cad::ToAcGe3d(point); }

// In model space, its id appended; a failure deletes the entity.
bool AddEntity(std::unique_ptr<AcDbEntity> entity, AcDbObjectIdArray& ids) {
    // The pointer lets go only after the database has taken the entity; until then every return
    // still deletes it.
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
    entity.release();
    ids.append(id);
    return true;
}

// A mark never reads upside down: past 90° (and half a degree) from the UCS X axis it turns.
double MarkRotation(const CVector2d& along) {
    const AcGeVector3d ucsX =
        cmnTransformFuncs::getUcsXAxis(acdbHostApplicationServices()->workingDatabase());
    const CVector2d x(ucsX.x, ucsX.y);
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN, hence
    // the clamp. The angle is unsigned, 0 to π, so directions on either side of the X axis are
    // treated alike.
    const double fromX = std::acos(std::clamp(x.normal().dotProduct(along), -1.0, 1.0));
    double rotation = cmnTransformFuncs::getHorizRotation() + along.angle();
    // With the UCS on the world axes and no horizontal rotation, a line at 120° gets its mark at
    // 300°, while one at 90.3° stays within the slack and keeps 90.3°. The slack stops vertical
    // lines from flipping on rounding.
    if (fromX - kUpsideDownSlack >= std::numbers::pi / 2.0) rotation += std::numbers::pi;
    return std::fmod(rotation, 2.0 * std::numbers::pi);
}

}  // namespace

CSchNetDriver::CSchNetDriver() : CKestDriver(new CSchSectionManager) {}

// Null when the driver holds no object or one that is not a net, so callers test the result.
CSchNet* CSchNetDriver::Net() const { return dynamic_cast<CSchNet*>(GetObject()); }

bool CSchNetDriver::Draw() {
    CSchNet* net = Net();
    if (net == nullptr) return false;
    const SchNetData& info = net->GetInfo();
    auto line = std::make_unique<AcDbLine>(At(info.startPt), At(info.endPt));
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(line.get(), id) != Acad::eOk) return false;
    line.release();
    // CompliteUpdate stores the handle lists on the entity with this id.
    net->setObjectId(id);
    return true;
}

// The map is the source here and the line the target; SerializeGraphicLoad goes the other way
// under the same keys. The diagram is flat: z is written as 0 and dropped on reading.
bool CSchNetDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    AcDbLine* line = AcDbLine::cast(entity);
    AcGePoint2d start, end;
    if (line == nullptr || !GetDataFromCoreMap(map, L"startPt", start) ||
        line->setStartPoint(AcGePoint3d(start.x, start.y, 0)) != Acad::eOk ||
        !GetDataFromCoreMap(map, L"endPt", end))
        return false;
    return line->setEndPoint(AcGePoint3d(end.x, end.y, 0)) == Acad::eOk;
}

bool CSchNetDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbLine* line = AcDbLine::cast(entity);
    if (line == nullptr) return false;
    const AcGePoint3d start = line->startPoint();
    const AcGePoint3d end = line->endPoint();
    SetDataToCoreMap(map, L"startPt", AcGePoint2d(start.x, start.y));
    SetDataToCoreMap(map, L"endPt", AcGePoint2d(end.x, end.y));
    return true;
}

bool CSchNetDriver::DrawPipeLines(CSchNet& net) {
    const CEntOptItem& lineOptions = OptionValue<CEntOptItem>(L"scheme", L"scheme-net-opt");
    const CMTextOptItem& markOptions =
        OptionValue<CMTextOptItem>(L"scheme", L"scheme-net-mark-opt");
    // Half the option's value is the distance from p1 along the pipe: a value of 10 puts the mark
    // 5 units from the start.
    const double markOffset = OptionValue<double>(L"scheme", L"scheme-add-traceL") * 0.5;
    for (const NetInfo& pipe : net.GetInfo().netInfoVec) {
        auto line = std::make_unique<AcDbLine>(At(pipe.p1), At(pipe.p2));
        // Each id enters the net's list as soon as its entity is in the drawing, so after a
        // failure further on the entities already drawn are still tracked.
        if (!lineOptions.ApplyOptions(line.get()) || !AddEntity(std::move(line), net.PipeLineIds()))
            return false;
        // Unit length matters twice: the offset is multiplied by it, and MarkRotation takes its
        // dot product as a cosine.
        const CVector2d along = (pipe.p2 - pipe.p1).normal();
        auto mark = std::make_unique<AcDbMText>();
        if (!markOptions.ApplyOptions(mark.get())) return false;
        mark->setContents(pipe.mark.GetString());
        if (mark->setTextHeight(markOptions.height) != Acad::eOk ||
            mark->setNormal(AcGeVector3d::kZAxis) != Acad::eOk ||
            mark->setLocation(At(pipe.p1 + along * markOffset)) != Acad::eOk)
            return false;
        mark->setRotation(MarkRotation(along));
        if (!AddEntity(std::move(mark), net.MarkIds())) return false;
    }
    return true;
}

bool CSchNetDriver::CompliteUpdate() {
    CSchNet* net = Net();
    if (net == nullptr) return false;
    // Erasing needs the old ids, so it comes before the lists are emptied; DrawPipeLines only
    // appends, and without the emptying erased ids would be stored again.
    cmnAcadDB::EraseEntitys(net->PipeLineIds());
    cmnAcadDB::EraseEntitys(net->MarkIds());
    net->PipeLineIds().setLogicalLength(0);
    net->MarkIds().setLogicalLength(0);
    DrawPipeLines(*net);
    if (!net->PipeLineIds().isEmpty())
        acedDrawOrderInherit(AcDbObjectId::kNull, net->PipeLineIds(), AcGe::kDrawOrderBottom);
    if (!net->MarkIds().isEmpty())
        acedDrawOrderInherit(AcDbObjectId::kNull, net->MarkIds(), AcGe::kDrawOrderTop);
    return StoreHandleList(net->getObjectId(), kPipeLinesApp, net->PipeLineIds()) &&
           StoreHandleList(net->getObjectId(), kMarksApp, net->MarkIds());
}

bool CSchNetDriver::CompliteLoad() {
    CSchNet* net = Net();
    // No net counts as success, since there is nothing to read.
    if (net == nullptr) return true;
    // A copied axis can carry the handles of its original's lines, so ids read here may belong to
    // another net; CSchCollection::KeepOwnDrawing drops such ids.
    ReadHandleList(net->getObjectId(), kPipeLinesApp, net->PipeLineIds());
    ReadHandleList(net->getObjectId(), kMarksApp, net->MarkIds());
    return true;
}

bool CSchNetDriver::ObjectErased() {
    if (CSchNet* net = Net()) {
        cmnAcadDB::EraseEntitys(net->PipeLineIds());
        cmnAcadDB::EraseEntitys(net->MarkIds());
    }
    return true;
}

}  // namespace wl::scheme
