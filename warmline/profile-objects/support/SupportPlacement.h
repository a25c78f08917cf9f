#pragma once
// What the sliding and the fixed supports on a profile do alike: the block inserted on the
// ground line at the station, the ordinate through the support's profile position, and the
// frame and profile position found again from the block's place.

#include "geometry/core/Point2d.h"
#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point2d.h"
#include "warmline/profile-objects/frame/OrdinateOptions.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"

class AcDbBlockReference;
class CMFCPropertyGridCtrl;
class CProfView;

namespace wl::profile {

// The ground point at the station; said on the command line when there is none.
bool SupportGround(const CProfView& view, double station, AcGePoint2d& ground);

// The support's template block at the ground point of the station, which becomes its insert
// position. False without a frame, or without a ground line there (said on the command line).
bool InsertOnGround(CKestObject& support, CKestObject* profile, double station);

// Moved, its text replaced, when it still stands; else drawn and linked under "ORDINATE".
bool DrawSupportOrdinate(CKestObject* profile, const kest::geometry::CPoint2d& position,
                         const CString& text, const OrdinateOptions& options,
                         const AcDbObjectId& supportId, AcDbObjectId& ordinateId);

// The block's position becomes the insert position and `place`; the frame holding it, null
// when none does, and the profile position there. False without a session.
bool FindSupportPlace(CKestObject& support, const AcDbBlockReference& reference,
                      CProfObject*& frame, kest::geometry::CPoint2d& profilePosition,
                      kest::geometry::CPoint2d& place);

// The navigator's rows of a support, all for reading: its marking, its station and mark.
void FillSupportRows(CMFCPropertyGridCtrl* grid, const CString& marking,
                     const kest::geometry::CPoint2d& position);

// The frame holding the block, and on it the profile position, the drawing position and the
// ordinate from its link; a block in no frame gives a support on no profile.
template <class Support>
bool ReadSupportBlock(Support& support, const AcDbBlockReference& reference) {
    CProfObject* frame = nullptr;
    kest::geometry::CPoint2d position, place;
    if (!FindSupportPlace(support, reference, frame, position, place)) return false;
    support.SetProfile(frame);
    if (frame == nullptr) return true;
    support.GetInfo().SetProfPos(position);
    support.GetInfo().SetPos(place);
    GetLinkedOrdinateId(support.getObjectId(), support.GetOrdinateId());
    return true;
}

}  // namespace wl::profile
