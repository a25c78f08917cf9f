/*
 * Resolves the handles kept in an entity's extended data to ids of the working database, and snaps
 * stations to the profile's ends. The named lookups differ only in the key they pass to
 * GetXDataLinkedId.
 */
#include "warmline/profile-objects/frame/ProfileLinks.h"

#include <cmath>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/info/ProfInfo.h"

namespace wl::profile {

namespace {

constexpr double kStationTolerance = 1e-6;

}  // namespace

Acad::ErrorStatus GetXDataLinkedId(const AcDbObjectId& entityId, const CString& key,
                                   AcDbObjectId& linkedId) {
    // Cleared before anything can fail, so that each early return leaves a null id.
    linkedId = AcDbObjectId::kNull;
    AcDbHandle handle;
    if (!utlXData::checkEntity(entityId, key, handle) || handle.isNull()) return Acad::eKeyNotFound;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return Acad::eNoDatabase;
    // A handle is unique only within one database, so the link resolves only while the entity's
    // own drawing is the working one; false asks for no new id to be made.
    const Acad::ErrorStatus es = db->getAcDbObjectId(linkedId, false, handle);
    if (es != Acad::eOk) linkedId = AcDbObjectId::kNull;
    return es;
}

Acad::ErrorStatus GetLinkedOrdinateId(const AcDbObjectId& entityId, AcDbObjectId& ordinateId) {
    return GetXDataLinkedId(entityId, link_keys::kOrdinate, ordinateId);
}

Acad::ErrorStatus GetLinkedNoteId(const AcDbObjectId& entityId, AcDbObjectId& noteId) {
    return GetXDataLinkedId(entityId, link_keys::kNote, noteId);
}

// The statuses are dropped: a missing side shows as its null id, independently of the other.
void GetLinkedDepthIds(const AcDbObjectId& entityId, AcDbObjectId& leftId, AcDbObjectId& rightId) {
    GetXDataLinkedId(entityId, link_keys::kLeftDepth, leftId);
    GetXDataLinkedId(entityId, link_keys::kRightDepth, rightId);
}

double SnapStationToProfile(const CProfInfo& info, double& station) {
    const double length = info.GetProfLength();
    // With a length of 120, a station of 119.9999995 becomes 120 and -0.0000004 becomes 0, while
    // 119.99 stays as it is.
    if (std::abs(station) < kStationTolerance)
        station = 0.0;
    else if (std::abs(station - length) < kStationTolerance)
        station = length;
    return length;
}

}  // namespace wl::profile
