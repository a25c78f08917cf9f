#include <memory>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kPipeLink = L"PIPE";

// The valve's line opened for write, made and linked to the valve when it is gone.
bool OpenPipe(CValveObject& valve, AcDbObjectPointer<AcDbPolyline>& pipe) {
    if (pipe.open(valve.GetPipeId(), AcDb::kForWrite) == Acad::eOk) return true;
    auto made = std::make_unique<AcDbPolyline>();
    made->setDatabaseDefaults();
    made->addVertexAt(0, AcGePoint2d());
    made->addVertexAt(1, AcGePoint2d());
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(made.get(), id) != Acad::eOk) return false;
    made.release();
    valve.GetPipeId() = id;
    utlXData::markEntity(valve.getObjectId(), kPipeLink, id.handle());
    return pipe.open(id, AcDb::kForWrite) == Acad::eOk;
}

}  // namespace

bool UpdateValvePipe(const CProfInfo& profile, CValveObject& valve, AcGePoint2d& blockPoint) {
    AcDbObjectPointer<AcDbPolyline> pipe;
    if (!OpenPipe(valve, pipe)) return false;
    const auto& position = valve.GetInfo().GetProfPos();
    const double length = OptionValue<double>(L"prof-valve", L"water-pipe-length");
    // An air valve stands above the pipe, where air gathers; a drain valve hangs below it.
    const double end = valve.IsAir() ? position.y + length : position.y - length;
    blockPoint = profile.GetProfilePoint(position.x, end);
    pipe->reset(false, 0);
    pipe->addVertexAt(0, profile.GetProfilePoint(position.x, position.y));
    pipe->addVertexAt(1, blockPoint);
    return true;
}

bool CProfValveDriver::Draw() {
    CValveObject* valve = Valve();
    CProfView* view = valve == nullptr ? nullptr : FrameView(valve->GetProfile());
    if (view == nullptr) return false;
    const auto& position = valve->GetInfo().GetProfPos();
    AcDbObjectId id;
    if (!view->CreateBlockRef(valve->GetTemplatePath(), valve->BlockName(), position.x, position.y,
                              id))
        return false;
    valve->setObjectId(id);
    return true;
}

bool CProfValveDriver::Erase() {
    CValveObject* valve = Valve();
    if (valve == nullptr) return false;
    if (valve->GetPipeId().isValid()) valve->appendAdditionId(valve->GetPipeId());
    return CKestDriver::Erase();
}

bool CProfValveDriver::PlaceGraphics() {
    CValveObject* valve = Valve();
    CProfView* view = valve == nullptr ? nullptr : FrameView(valve->GetProfile());
    if (view == nullptr) return false;
    const CProfInfo& profile = view->GetProfInfo();
    AcGePoint2d point;
    if (!UpdateValvePipe(profile, *valve, point)) return false;
    AcDbObjectPointer<AcDbBlockReference> reference(valve->getObjectId(), AcDb::kForWrite);
    if (reference.openStatus() != Acad::eOk) return false;
    const AcGeVector2d along = profile.GetBaseLineVec();
    reference->setPosition(AcGePoint3d(point.x, point.y, 0.0));
    // The block's stem points up: turned over above the pipe, so that it meets the line.
    reference->setRotation(valve->IsAir() ? (-along).angle() : along.angle());
    valve->SetInsertPosition(point);
    return true;
}

bool CProfValveDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CValveObject* valve = Valve();
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    CWLDraft* draft = plan::CurrentDraft();
    if (valve == nullptr || reference == nullptr || draft == nullptr) return false;
    const AcGePoint2d point(reference->position().x, reference->position().y);
    valve->SetInsertPosition(point);
    valve->SetProfile(draft->GetProfObjectCollection().FindByPoint(point));
    AcDbObjectId traceId;
    auto& traces = draft->GetProfTraceCollection();
    if (acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(
            traceId, false, valve->GetTraceHandle()) != Acad::eOk ||
        !traces.Find(traceId))
        return false;
    // A valve stands at the end of its segment, wherever its block was moved to.
    valve->GetInfo().SetProfPos(traces.GetCurrent()->GetSegment()->GetProfEnd());
    GetXDataLinkedId(valve->getObjectId(), kPipeLink, valve->GetPipeId());
    return true;
}

}  // namespace wl::profile
