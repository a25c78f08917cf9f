/*
 * Puts a pump station's block on the pipe at its station, runs an ordinate through that point,
 * erases both, and finds them again when a drawing is read. Draw makes the block only;
 * PlaceGraphics, the closing step of an update, moves it to the pipe and sees to the ordinate.
 * Both take the mark from the trace through PipeAt, so the block follows the pipe and not the mark
 * in the record. Loading runs the other way, from the block's place to the frame, the station and
 * the mark.
 */
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/entities/MovedOnly.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/frame/OrdinateOptions.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kOptions = L"prof-pump-plant";

// The pipe mark at the station, without the channel; said on the command line when no trace
// covers the station.
bool PipeAt(const CProfPumpPlant& plant, kest::geometry::CPoint2d& onPipe) {
    // A missing session fails without a message; only a missing trace is told to the user.
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    // Only the station is known here. The lookup replaces the zero with the mark, so callers use
    // the point only after a true return.
    onPipe = kest::geometry::CPoint2d(plant.GetStation(), 0.0);
    if (draft->GetProfTraceCollection().GetTraceMark(plant.GetProfile(), onPipe, true)) return true;
    acutPrintf(
        L"\nНе удалось вставить насосную станцию, поскольку отсутствует трасса в "
        L"ординате %.2fм",
        plant.GetStation());
    return false;
}

}  // namespace

bool CProfPumpPlantDriver::Draw() {
    CProfPumpPlant* plant = Plant();
    CProfView* view = plant == nullptr ? nullptr : FrameView(plant->GetProfile());
    kest::geometry::CPoint2d onPipe;
    // The pipe is looked for before anything is created, so a station no trace covers leaves no
    // block in the drawing.
    if (view == nullptr || !PipeAt(*plant, onPipe)) return false;
    AcDbObjectId id;
    if (!view->CreateBlockRef(plant->GetTemplatePath(), plant->BlockName(), onPipe.x, onPipe.y, id))
        return false;
    // PlaceGraphics opens the block by this id and DrawOrdinate passes it on, so it must be set
    // before either runs.
    plant->setObjectId(id);
    // The block was asked for in profile terms, station and mark; the insert position is a point
    // of the drawing, hence the conversion.
    plant->SetInsertPosition(view->GetProfInfo().GetProfilePoint(onPipe.x, onPipe.y));
    return true;
}

bool CProfPumpPlantDriver::Erase() {
    CProfPumpPlant* plant = Plant();
    if (plant == nullptr) return false;
    DeleteOrdinate(plant->GetOrdinateId());
    CKestDriver::Erase();
    return true;
}

bool CProfPumpPlantDriver::DrawOrdinate(const kest::geometry::CPoint2d& onPipe) {
    CProfPumpPlant* plant = Plant();
    if (plant == nullptr) return false;
    // Without a frame there is nothing to draw the ordinate on, which counts as done and not as a
    // failure.
    if (plant->GetProfile() == nullptr) return true;
    static const OrdinateOptions ordinate = FindOrdinateOptions(kOptions);
    // The builder's call takes a text id as well; it is not kept, and the text passed is empty.
    AcDbObjectId textId;
    return CProfBuilder(plant->GetProfile())
        .DrawOrdinate(onPipe, CString(), ordinate.line, ordinate.text, plant->getObjectId(),
                      plant->GetOrdinateId(), textId);
}

bool CProfPumpPlantDriver::PlaceGraphics() {
    CProfPumpPlant* plant = Plant();
    CProfView* view = plant == nullptr ? nullptr : FrameView(plant->GetProfile());
    kest::geometry::CPoint2d onPipe;
    if (view == nullptr || !PipeAt(*plant, onPipe)) return false;
    const AcGePoint2d point = view->GetProfInfo().GetProfilePoint(onPipe.x, onPipe.y);
    {
        // The inner block closes the reference before DrawOrdinate, which opens the same entity
        // again to link the ordinate to it; still open for write here, it could not be opened
        // there.
        AcDbObjectPointer<AcDbBlockReference> reference(plant->getObjectId(), AcDb::kForWrite);
        if (reference.openStatus() != Acad::eOk) return false;
        cmnAcadDB::MovePosition(*reference, AcGePoint3d(point.x, point.y, 0.0));
        plant->SetInsertPosition(point);
    }
    return DrawOrdinate(onPipe);
}

bool CProfPumpPlantDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfPumpPlant* plant = Plant();
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    CWLDraft* draft = plan::CurrentDraft();
    if (plant == nullptr || reference == nullptr || draft == nullptr) return false;
    const AcGePoint2d point(reference->position().x, reference->position().y);
    // Set before the frame is looked for, so a block lying on no frame still has its insert
    // position.
    plant->SetInsertPosition(point);
    CProfObject* frame = draft->GetProfObjectCollection().FindByPoint(point);
    plant->SetProfile(frame);
    // Such a block loads successfully with a null profile; its profile position and ordinate id
    // stay as they were.
    if (frame == nullptr) return true;
    const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
    // The reverse of GetProfilePoint: the drawing point is turned back into a station and a mark.
    plant->GetInfo().SetProfPos(
        kest::geometry::CPoint2d(profile.GetProfOrdinate(point), profile.GetProfMark(point)));
    plant->GetInfo().SetPos(kest::geometry::CPoint2d(point.x, point.y));
    GetLinkedOrdinateId(plant->getObjectId(), plant->GetOrdinateId());
    return true;
}

}  // namespace wl::profile
