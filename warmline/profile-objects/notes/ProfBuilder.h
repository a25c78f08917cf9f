#pragma once
// The annotations that tie an object on a profile to the profile's scales: its elevation-mark
// note, its ordinate, the depth leader of the pipe under the ground and the pair of depth
// numbers left and right of a well. Each is linked to its owner entity by a handle under a
// fixed key, so that the next redraw moves it instead of drawing another. It also plots one
// object of a network model's record on the profile. Made for one call.

#include <memory>

#include "geometry/core/Point2d.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point2d.h"

class CKestObject;
class CProfView;

namespace wl {
class AbonentInfo;
class CameraInfo;
class CharPointInfo;
class CompensatorInfo;
class ConnectInfo;
class FixedSupportInfo;
class IntersectInfo;
class PumpPlantInfo;
class SLSupportInfo;
}  // namespace wl

namespace wl::profile {

class CProfTrace;

class CProfBuilder {
public:
    // The profile is a `CProfObject`; with any other every operation gives false.
    explicit CProfBuilder(CKestObject* profile);

    // The mark at the point, moved when its leader line still stands, else drawn and linked
    // under "NOTE_LINE".
    bool DrawMarkNote(const AcGePoint2d& point, const AcDbObjectId& ownerId,
                      AcDbObjectId& noteLineId, AcDbObjectId& noteId);
    // At a profile position (station, mark); a new one is linked under "ORDINATE".
    bool DrawOrdinate(const kest::geometry::CPoint2d& position, const CString& text,
                      const CPolyOptItem& lineOptions, const CMTextOptItem& textOptions,
                      const AcDbObjectId& ownerId, AcDbObjectId& ordinateId, AcDbObjectId& textId);
    // As above without the owner's link: `drawn` tells a new ordinate, which the caller links.
    bool PlaceOrdinate(const kest::geometry::CPoint2d& position, const CString& text,
                       const CPolyOptItem& lineOptions, const CMTextOptItem& textOptions,
                       AcDbObjectId& ordinateId, AcDbObjectId& textId, bool& drawn);
    // The leader from the deeper pipe at the point's station up to the ground, with the depth
    // beside it. False, drawing nothing, where no pipe runs on either side.
    bool DrawDepthNote(const AcGePoint2d& point, AcDbObjectId& leaderId);
    // As above; when it gives true, the id of the text the leader links under "DEPTH_TEXT".
    bool DrawDepthNote(const AcGePoint2d& point, AcDbObjectId& leaderId, AcDbObjectId& textId);
    // Moves the leader and its text; an empty text keeps the one shown.
    bool UpdateDepthNote(const AcGePoint2d& pipePoint, const CString& text,
                         const AcDbObjectId& leaderId);
    // The depths left and right of a position, linked under "LEFT_DEPTH" and "RIGHT_DEPTH";
    // a side without pipe shows nothing, equal sides stand at the centre.
    bool DrawDepthTexts(const kest::geometry::CPoint2d& position, const AcDbObjectId& ownerId,
                        AcDbObjectId& leftTextId, AcDbObjectId& rightTextId);

    // One object of the record's kind on the profile, drawn through the session's collection
    // of the kind; a failure tells the record's name.
    bool InsertTrace(std::shared_ptr<CProfTrace>& trace);
    bool InsertCompensator(const CompensatorInfo& info);
    bool InsertCamera(const CameraInfo& info);
    bool InsertCharPoint(const CharPointInfo& info);
    bool InsertIntersect(const IntersectInfo& info);
    bool InsertConnect(const ConnectInfo& info);
    bool InsertAbonent(const AbonentInfo& info, bool isSource);
    bool InsertSupport(const SLSupportInfo& info);
    bool InsertFixedSupport(const FixedSupportInfo& info);
    bool InsertPumpPlant(const PumpPlantInfo& info);

private:
    CProfView* View() const;
    bool UpdateDepthNote(const AcGePoint2d& pipePoint, const CString& text,
                         const AcDbObjectId& leaderId, AcDbObjectId& textId);

    CKestObject* m_profile;
};

void EraseDepthNote(const AcDbObjectId& leaderId);
// One depth number: made and linked under the key when there is none, an empty text erases it
// and clears the id.
bool DrawDepthText(const AcDbObjectId& ownerId, AcDbObjectId& textId, const AcGePoint2d& point,
                   const CString& text, const CString& key, const double& rotation);
void DeleteOrdinate(const AcDbObjectId& ordinateId);

}  // namespace wl::profile
