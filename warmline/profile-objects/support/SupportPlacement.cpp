/*
 * Ties a support's block to a frame in both directions. Going out, a station is turned into a
 * ground point in the drawing and the block is inserted there; coming back, the block's position
 * picks the frame and is turned into a station and a mark. The insert position kept in the support
 * follows the block both ways. The ordinate and the navigator's rows work from the profile
 * position.
 */
#include "warmline/profile-objects/support/SupportPlacement.h"

#include "core/objects/KestObject.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/ed/CommandLine.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

bool SupportGround(const CProfView& view, double station, AcGePoint2d& ground) {
    if (view.GetProfInfo().GetProfEarthPoint(station, ground)) return true;
    acutPrintf(L"\nНе удалось вставить опору, поскольку отсутствует линия земли в ординате %.2fм",
               station);
    return false;
}

bool InsertOnGround(CKestObject& support, CKestObject* profile, double station) {
    CProfView* view = FrameView(profile);
    AcGePoint2d ground;
    if (view == nullptr || !SupportGround(*view, station, ground)) return false;
    AcDbObjectId id;
    // The support takes the id and the insert position only once the block exists, so a failed
    // insert leaves both unchanged.
    if (!view->CreateBlockRef(support.GetTemplatePath(), support.BlockName(), station,
                              view->GetProfInfo().GetProfMark(ground), id))
        return false;
    support.setObjectId(id);
    support.SetInsertPosition(ground);
    return true;
}

bool DrawSupportOrdinate(CKestObject* profile, const kest::geometry::CPoint2d& position,
                         const CString& text, const OrdinateOptions& options,
                         const AcDbObjectId& supportId, AcDbObjectId& ordinateId) {
    // The text's id is dropped after the call; only the ordinate's goes back to the caller.
    AcDbObjectId textId;
    return CProfBuilder(profile).DrawOrdinate(position, text, options.line, options.text, supportId,
                                              ordinateId, textId);
}

void FillSupportRows(CMFCPropertyGridCtrl* grid, const CString& marking,
                     const kest::geometry::CPoint2d& position) {
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Маркировка", marking, L"")
        .Group(L"Положение")
        .Real(L"Ордината", position.x, 2, L"")
        .Real(L"Отметка", position.y, 2, L"");
}

bool FindSupportPlace(CKestObject& support, const AcDbBlockReference& reference,
                      CProfObject*& frame, kest::geometry::CPoint2d& profilePosition,
                      kest::geometry::CPoint2d& place) {
    const AcGePoint2d point(reference.position().x, reference.position().y);
    support.SetInsertPosition(point);
    place = kest::geometry::CPoint2d(point.x, point.y);
    // Cleared before the session check, so a failed call gives null and not the caller's old
    // pointer.
    frame = nullptr;
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    frame = draft->GetProfObjectCollection().FindByPoint(point);
    // Success without a frame leaves profilePosition untouched, so a caller tests the frame before
    // using it, as ReadSupportBlock does.
    if (frame == nullptr) return true;
    const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
    profilePosition =
        kest::geometry::CPoint2d(profile.GetProfOrdinate(point), profile.GetProfMark(point));
    return true;
}

}  // namespace wl::profile
