#pragma once
// Links between the entities of a profile: an entity keeps the handle of a companion entity
// (its note, its ordinate, its depth texts) under a fixed key of its extended data, so that a
// later redraw finds the companion and moves it instead of drawing another. Besides, the
// snapping of a station read back from a drawing to the ends of its profile.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

class CProfInfo;

namespace wl::profile {

namespace link_keys {
inline constexpr const wchar_t* kProfile = L"PROFILE";
inline constexpr const wchar_t* kNoteLine = L"NOTE_LINE";
inline constexpr const wchar_t* kNote = L"NOTE";
inline constexpr const wchar_t* kOrdinate = L"ORDINATE";
inline constexpr const wchar_t* kDepthText = L"DEPTH_TEXT";
inline constexpr const wchar_t* kLeftDepth = L"LEFT_DEPTH";
inline constexpr const wchar_t* kRightDepth = L"RIGHT_DEPTH";
inline constexpr const wchar_t* kMarkLine = L"MARK_LINE";
inline constexpr const wchar_t* kMarkNote = L"MARK_NOTE";
inline constexpr const wchar_t* kDepthLine = L"DEPTH_LINE";
inline constexpr const wchar_t* kHatch = L"HATCH";
}  // namespace link_keys

// The entity of the working drawing whose handle the entity keeps under the key; eOk when
// found, another status when the link or its entity is missing (the id is then null).
Acad::ErrorStatus GetXDataLinkedId(const AcDbObjectId& entityId, const CString& key,
                                   AcDbObjectId& linkedId);
Acad::ErrorStatus GetLinkedOrdinateId(const AcDbObjectId& entityId, AcDbObjectId& ordinateId);
Acad::ErrorStatus GetLinkedNoteId(const AcDbObjectId& entityId, AcDbObjectId& noteId);
void GetLinkedDepthIds(const AcDbObjectId& entityId, AcDbObjectId& leftId, AcDbObjectId& rightId);

// Within 1e-6 of the start or of the end of the profile the station becomes that end; gives
// the profile's length.
double SnapStationToProfile(const CProfInfo& info, double& station);

}  // namespace wl::profile
