// The red (design) and black (existing) ground lines: drawn from the profile's line maps,
// updated in place by name, and read back into the maps.

#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/driver/ProfDriver.h"

namespace {

// Pointers to members let the same code serve both colours; a row names where the lines, their
// drawn form, ids and options live.
struct GroundKind {
    ProfLineMap CProfInfo::*lines;
    ProfLineMap CProfInfo::*drawn;
    AcDbObjectIdArray CProfView::*ids;
    CPolyOptItem ProfOpt::*options;
    const wchar_t* application;
    int code;
};

// Black is row 0 and red is row 1, so the order of the table must match the index below.
const GroundKind& KindOf(bool red) {
    static const GroundKind kinds[] = {
        {&CProfInfo::blackLineMap, &CProfInfo::drawnBlackLines, &CProfView::blackLineIds,
         &ProfOpt::blackLineOpt, profile_keys::kBlackLine, CProfDriver::kBlackLineCode},
        {&CProfInfo::redLineMap, &CProfInfo::drawnRedLines, &CProfView::redLineIds,
         &ProfOpt::redLineOpt, profile_keys::kRedLine, CProfDriver::kRedLineCode}};
    return kinds[red ? 1 : 0];
}

}  // namespace

// Turns each line of the map from station and mark into drawing points, then either rewrites the
// polyline of that name or creates one. Bulges are not carried over, so the segments are straight.
bool CProfDriver::DrawGroundLines(bool red) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const GroundKind& kind = KindOf(red);
    CProfInfo& info = view->profInfo;
    ProfLineMap& drawn = info.*kind.drawn;
    drawn.clear();
    for (const auto& [name, line] : info.*kind.lines) {
        // A line with fewer than two vertices is not drawn and has no entry among the drawn lines.
        if (line.GetVertexCount() < 2) continue;
        AcGePoint2dArray points;
        for (const auto& [vertex, bulge] : line.GetVertexes())
            points.append(info.GetProfilePoint(vertex.x, vertex.y));
        // Set before the update because UpdateGroundLines changes only the entity and not this
        // map.
        drawn[name] = geometry::polyline2d(points);
        if (UpdateGroundLines(name, points, red)) continue;
        AcDbObjectId id;
        CreatePolyline(drawn, points, name, view, view->profOpt.*kind.options, kind.application,
                       id);
        (view->*kind.ids).append(id);
        MarkGraphicCode(*view, id, kind.code);
    }
    return true;
}

void CProfDriver::CreatePolyline(ProfLineMap& drawn, const AcGePoint2dArray& points,
                                 const CString& name, CProfView* view, const CPolyOptItem& options,
                                 const CString& application, AcDbObjectId& id) {
    if (view == nullptr || points.length() < 2) return;
    const geometry::polyline2d line(points);
    if (line.Draw(id, 256, L"0") != Acad::eOk) return;
    // Both marks are written by id before the polyline is opened for write below, since an entity
    // open for write cannot be opened a second time. LoadGroundLines finds the line again by them:
    // the handle gives the frame, the application the colour and name.
    utlXData::markEntityEx(id, profile_keys::kProfile, view->getHandle());
    utlXData::markEntity(id, application, name);
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk) return;
    options.ApplyOptions(polyline.object());
    view->appendAdditionId(id);
    drawn[name] = line;
}

// Returns true once a polyline of that name has been rewritten. False tells DrawGroundLines to
// create one, also when the name matched but the entity could not be opened.
bool CProfDriver::UpdateGroundLines(const CString& name, AcGePoint2dArray points, bool red) {
    CProfView* view = View();
    if (view == nullptr) return false;
    const GroundKind& kind = KindOf(red);
    const AcDbObjectIdArray& ids = view->*kind.ids;
    for (int i = 0; i < ids.length(); ++i) {
        CString lineName;
        utlXData::checkEntity(ids[i], kind.application, lineName);
        if (lineName != name) continue;
        AcDbObjectPointer<AcDbPolyline> polyline(ids[i], AcDb::kForWrite);
        if (polyline.openStatus() != Acad::eOk) continue;
        const unsigned int count = static_cast<unsigned int>(points.length());
        // New vertices go in front and the old ones are then cut from the end, so the polyline is
        // never left empty in between. With 5 old and 3 new points it grows to 8, then indexes 7
        // down to 3 are removed. Id, marks and properties survive.
        for (unsigned int j = 0; j < count; ++j)
            polyline->addVertexAt(j, points[static_cast<int>(j)], 0.0, -1.0, -1.0);
        for (unsigned int j = polyline->numVerts(); j > count; --j) polyline->removeVertexAt(j - 1);
        return true;
    }
    return false;
}

// Maps and ids are emptied before the search, so a failed search leaves no lines rather than stale
// ones. The frame's axes and base point must already be set, as the last step converts by them.
void CProfDriver::LoadGroundLines(AcDbObjectIdArray& ids, bool red) {
    CProfView* view = View();
    if (view == nullptr) return;
    const GroundKind& kind = KindOf(red);
    CProfInfo& info = view->profInfo;
    ProfLineMap& drawn = info.*kind.drawn;
    drawn.clear();
    (info.*kind.lines).clear();
    ids.setLogicalLength(0);
    AcDbObjectIdArray candidates;
    if (!CandidatesOfFrame({L"LWPOLYLINE"}, {kind.application, profile_keys::kProfile}, kind.code,
                           *view, candidates))
        return;
    for (const AcDbObjectId& id : candidates) {
        CString name;
        utlXData::checkEntity(id, kind.application, name);
        AcDbHandle frame;
        // Candidates may belong to other frames when no index is in use, so the owner is checked
        // here in either case.
        if (!utlXData::checkEntityEx(id, profile_keys::kProfile, frame) ||
            frame != view->getHandle())
            continue;
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
        if (polyline.openStatus() != Acad::eOk) continue;
        // Of two polylines with the same name the later one fills the map, while the ids of both
        // are kept.
        drawn[name] = geometry::polyline2d(polyline.object());
        ids.append(id);
    }
    Prof2Plan(drawn, info.*kind.lines);
}

// The reverse of the conversion in DrawGroundLines: each drawing vertex becomes a point with its
// station as x and its mark as y.
void CProfDriver::Prof2Plan(const ProfLineMap& drawn, ProfLineMap& profile) const {
    profile.clear();
    const CProfView* view = View();
    if (view == nullptr) return;
    const CProfInfo& info = view->profInfo;
    for (const auto& [name, line] : drawn) {
        if (line.GetVertexCount() < 2) continue;
        AcGePoint2dArray points;
        for (const auto& [vertex, bulge] : line.GetVertexes())
            points.append(AcGePoint2d(info.GetProfOrdinate(vertex), info.GetProfMark(vertex)));
        profile[name] = geometry::polyline2d(points);
    }
}
