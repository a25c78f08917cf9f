// Finding the profile's graphics again: by the object cache's graphic codes, or by a search
// of the whole drawing for their marks, and the companions tied to ordinate and level lines.

#include "platform/db/objects/ObjectPointer.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/driver/ProfDriver.h"

namespace {

// The working drawing's entity of the handle under the mark; left alone when there is none.
void MarkedId(const AcDbObjectId& carrier, const CString& application, AcDbObjectId& id) {
    // The false passed below keeps the database from creating an id for a handle it does not know.
    AcDbHandle handle;
    if (!utlXData::checkEntityEx(carrier, application, handle)) return;
    acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(id, false, handle);
}

}  // namespace

// Load mode 1 searches the drawing by type and mark; other modes look the code up in the cache. A
// code absent from the cache is not a failure: nothing is appended and the result is true.
bool CProfDriver::Candidates(const std::vector<CString>& types,
                             const std::vector<CString>& applications, int code,
                             AcDbObjectIdArray& ids) const {
    if (loadMode == 1) return cmnAcadDB::getEntities(types, applications, CString(), ids);
    const auto found = objectCache->find(code);
    if (found != objectCache->end()) ids.append(found->second);
    return true;
}

// Before BeginLoads has made the index, this falls back to the graphics of all frames. Callers
// must therefore still compare the frame handle themselves. With the index, types and applications
// play no part.
bool CProfDriver::CandidatesOfFrame(const std::vector<CString>& types,
                                    const std::vector<CString>& applications, int code,
                                    const CProfView& view, AcDbObjectIdArray& ids) const {
    if (!frameGraphics) return Candidates(types, applications, code, ids);
    frameGraphics->AppendOfFrame(code, view.getHandle(), ids);
    return true;
}

bool CProfDriver::CandidatesInOutline(const std::vector<CString>& types,
                                      const std::vector<CString>& applications, int code,
                                      const CProfView& view, AcDbObjectIdArray& ids) const {
    if (!frameGraphics) return Candidates(types, applications, code, ids);
    // Wide enough for every vertex the frame's own test takes.
    frameGraphics->AppendNear(
        code, CProfInfo::BoxOf(view.profInfo.GetOutline(), CProfInfo::kOutlineReach), ids);
    return true;
}

bool CProfDriver::LoadScaleLine() {
    CProfView* view = View();
    if (view == nullptr) return false;
    // Ids already held count as loaded, so a second call does not look again. To force a reading,
    // the list must be emptied first.
    if (!view->scaleRuleIds.isEmpty()) return true;
    AcDbObjectIdArray candidates;
    if (!CandidatesOfFrame({L"LWPOLYLINE", L"TEXT"},
                           {profile_keys::kScaleRule, profile_keys::kProfile}, kScaleRuleCode,
                           *view, candidates))
        return false;
    for (const AcDbObjectId& id : candidates) {
        AcDbHandle frame;
        if (!id.isErased() && utlXData::checkEntityEx(id, profile_keys::kProfile, frame) &&
            frame == view->getHandle())
            view->scaleRuleIds.append(id);
    }
    return true;
}

// Appends one point per ordinate found, with the station as x and 0 as y, without clearing the
// caller's array. The view gains the ids of the line, its text and its companion.
void CProfDriver::LoadOrdinates(AcGePoint2dArray& stations) {
    CProfView* view = View();
    if (view == nullptr) return;
    AcDbObjectIdArray candidates;
    if (!CandidatesInOutline({L"LWPOLYLINE"}, {profile_keys::kOrdinate, profile_keys::kProfile},
                             kOrdinateCode, *view, candidates))
        return;
    for (const AcDbObjectId& id : candidates) {
        {
            // The inner block closes the polyline before its marks are read by id. A line that
            // fails a test leaves neither a station nor an id behind.
            AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
            if (line.openStatus() != Acad::eOk || line->numVerts() < 2 ||
                !view->profInfo.IsPolylineInProf(line.object()))
                continue;
            // The first vertex is taken as the foot, and it alone decides the station.
            AcGePoint2d foot;
            if (line->getPointAt(0, foot) != Acad::eOk) continue;
            stations.append(AcGePoint2d(view->profInfo.GetProfOrdinate(foot), 0.0));
        }
        // Both ids must start null for each ordinate. A missing mark leaves them untouched, so ids
        // declared outside the loop would carry over from the ordinate before.
        AcDbObjectId textId;
        AcDbObjectId fatId;
        LoadOrdinateAdd(id, textId, fatId);
        // A frame read again (one at the origin reads as new) holds them already.
        for (const AcDbObjectId& own : {id, textId, fatId})
            if (own.isValid() && !view->getObjectIdArray().contains(own))
                view->appendAdditionId(own);
    }
}

// Either id may stay as the caller passed it, since an ordinate need not carry both marks.
void CProfDriver::LoadOrdinateAdd(const AcDbObjectId& ordinateId, AcDbObjectId& textId,
                                  AcDbObjectId& fatId) {
    MarkedId(ordinateId, profile_keys::kText, textId);
    MarkedId(ordinateId, profile_keys::kFat, fatId);
}

void CProfDriver::LoadNoteByLine(const AcDbObjectId& lineId, AcDbObjectId& noteId) {
    MarkedId(lineId, profile_keys::kNote, noteId);
}
