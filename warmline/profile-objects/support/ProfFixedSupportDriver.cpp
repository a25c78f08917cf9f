/*
 * Draws a fixed support in two stages and reads it back from its block. Draw inserts the block on
 * the ground line; PlaceGraphics then needs that block, moves it to a pipe and ends by drawing the
 * ordinate at the new position. The support object carries the state between these calls: its
 * profile, station, profile position and the id of the ordinate.
 */
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/entities/MovedOnly.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/support/SupportPlacement.h"

namespace wl::profile {

bool CProfFixedSupportDriver::Draw() {
    CProfFixedSupport* support = Support();
    return support != nullptr &&
           InsertOnGround(*support, support->GetProfile(), support->GetStation());
}

bool CProfFixedSupportDriver::Erase() {
    CProfFixedSupport* support = Support();
    if (support == nullptr) return false;
    // The ordinate is an entity of its own, reached through the id kept in the support, so erasing
    // the block alone would leave it standing.
    DeleteOrdinate(support->GetOrdinateId());
    CKestDriver::Erase();
    return true;
}

bool CProfFixedSupportDriver::DrawOrdinate(CKestObject* profile) {
    CProfFixedSupport* support = Support();
    if (support == nullptr) return false;
    // The switch for the marking is read from the "prof-support-opt" group, while the look of the
    // ordinate comes from the fixed support's own group. With the switch off the ordinate is still
    // requested, with an empty text.
    static const bool& showMarking =
        OptionValue<bool>(L"prof-support-opt", L"show-support-marking");
    static const OrdinateOptions ordinate = FindOrdinateOptions(L"prof-fix-support-opt");
    const CString text = showMarking ? CString(support->GetInfo().GetOrdinateText()) : CString();
    return DrawSupportOrdinate(profile, support->GetInfo().GetProfPos(), text, ordinate,
                               support->getObjectId(), support->GetOrdinateId());
}

bool CProfFixedSupportDriver::PlaceGraphics() {
    CProfFixedSupport* support = Support();
    CProfView* view = support == nullptr ? nullptr : FrameView(support->GetProfile());
    if (view == nullptr) return false;
    std::vector<double> marks;
    // The marks come in station order, so at a joint the first is that of the segment ending
    // there.
    GetTraceMarksAtStation(support->GetProfile(), support->GetInfo().GetProfPos(), marks);
    if (marks.empty()) return false;
    // Over several pipes it sits on the first, and its mark is that pipe's, as a read of the
    // block gives it back.
    support->GetInfo().SetProfPos(kest::geometry::CPoint2d(support->GetStation(), marks[0]));
    const AcGePoint2d point = view->GetProfInfo().GetProfilePoint(support->GetStation(), marks[0]);
    {
        // The inner scope closes the block before DrawOrdinate gets its id, so the block is not
        // still open for write at that point.
        AcDbObjectPointer<AcDbBlockReference> reference(support->getObjectId(), AcDb::kForWrite);
        if (reference.openStatus() != Acad::eOk) return false;
        // The object's own insert position and the block in the drawing are set to the same point,
        // so that they do not drift apart.
        support->SetInsertPosition(point);
        cmnAcadDB::MovePosition(*reference, AcGePoint3d(point.x, point.y, 0.0));
    }
    return DrawOrdinate(support->GetProfile());
}

bool CProfFixedSupportDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap&) {
    CProfFixedSupport* support = Support();
    // The cast gives null for an entity that is not a block reference, which the test below turns
    // into a failure. The map is not used, as the values are read from the block itself.
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    if (support == nullptr || reference == nullptr) return false;
    return ReadSupportBlock(*support, *reference);
}

}  // namespace wl::profile
