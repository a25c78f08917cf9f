// What follows a profile frame's store: the objects of every kind laid again at the frame's
// present geometry, the dimension chain between the crossings and their neighbours, the depth
// notes and the unfolded plan.

#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/Erasing.h"
#include "plinth/interact/PointForms.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/house/ProfAbonentPlacing.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/strip/PlanStrip.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// Used for stations along the profile and for the level of a dimension's point. KeepOrDraw
// compares pairs of stations with the geometry library's own default tolerance instead.
constexpr double kStationTolerance = 1e-6;
// The chain asks only whether a station is a crossing; the other two kinds count alike there.
enum StationKind { kIntersection = 0, kCharPoint = 1, kWell = 2 };

// The dimensions and the depth leaders whose "PROFILE" link names the frame, in drawing order.
struct FrameLinks {
    AcDbObjectIdArray dimensions;
    AcDbObjectIdArray depthLeaders;
};

// The dimensions and the polylines that carry a "PROFILE" link, in drawing order.
AcDbObjectIdArray LinkCarriers(bool withLeaders) {
    std::vector<CString> types = {L"DIMENSION"};
    if (withLeaders) types.push_back(L"LWPOLYLINE");
    AcDbObjectIdArray found;
    // The search takes carriers linked to any frame, so callers still have to sort them by the
    // handle in the link.
    cmnAcadDB::getEntities(types, std::vector<CString>{link_keys::kProfile}, CString(), found);
    return found;
}

// One walk of the drawing serves both kinds: each walk reads every entity's extended data.
FrameLinks LinkedToFrame(const CProfObject& frame, bool withLeaders) {
    const AcDbHandle handle = frame.getObjectId().handle();
    AcDbObjectIdArray found;
    // A run that cannot answer for this frame leaves the list to a walk of the drawing. A run's
    // list may hold leaders even when they are not wanted, which is why the flag is tested again
    // below.
    if (!CFrameLinksRun::Take(frame, found)) found = LinkCarriers(withLeaders);
    FrameLinks links;
    for (const AcDbObjectId& id : found) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        // An entity that does not open, such as one erased since the list was made, is passed
        // over.
        if (entity.openStatus() != Acad::eOk) continue;
        AcDbHandle profile;
        if (!utlXData::checkEntityEx(entity.object(), link_keys::kProfile, profile) ||
            profile != handle)
            continue;
        // The DXF name covers every sort of dimension; ExistingDimensions later narrows them to
        // aligned ones.
        if (std::wstring_view(entity->isA()->dxfName()) == L"DIMENSION")
            links.dimensions.append(id);
        else if (withLeaders && utlXData::checkEntity(id, link_keys::kDepthText))
            links.depthLeaders.append(id);
    }
    return links;
}

// The innermost run alive, or null. Runs form a stack through m_outer, so they must end in the
// reverse order of their start, as locals do.
CFrameLinksRun* g_linksRun = nullptr;

// A dimension in the drawing reduced to its two stations: x for the first extension point, y for
// the second, so that it compares with a wanted pair in one step.
struct ChainDimension {
    AcDbObjectId id;
    // The second station is -1 once its point has left the dimension level.
    AcGePoint2d stations;
};

std::vector<ChainDimension> ExistingDimensions(const CProfObject& frame,
                                               const AcDbObjectIdArray& ids) {
    const CProfView& view = *frame.GetProfView();
    const CProfInfo& info = view.GetProfInfo();
    // With a horizon of 100 and an offset of 2 the level is 102. A second point at mark 101.5
    // gives the pair (10, -1), which does not match a wanted (10, 20), so the dimension is drawn
    // anew and the old one erased.
    const double level = info.GetHorizon() + view.GetProfOpt().dimBottomOffset;
    std::vector<ChainDimension> dimensions;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForRead);
        // Whatever does not open as an aligned dimension stays off the list, and so UpdateChain
        // neither keeps nor erases it.
        if (dimension.openStatus() != Acad::eOk) continue;
        const AcGePoint2d first = cmnAcadDB::As2d(dimension->xLine1Point());
        const AcGePoint2d second = cmnAcadDB::As2d(dimension->xLine2Point());
        const bool atLevel = std::fabs(info.GetProfMark(second) - level) < kStationTolerance;
        dimensions.push_back({id, AcGePoint2d(info.GetProfOrdinate(first),
                                              atLevel ? info.GetProfOrdinate(second) : -1.0)});
    }
    return dimensions;
}

// The map sorts the stations and holds one kind for each exact ordinate. A later call overwrites
// the kind an earlier one gave, so the order of the calls decides which kind wins.
template <class Records>
void AddStations(std::map<double, StationKind>& stations, const Records& records,
                 StationKind kind) {
    for (const auto& record : records) stations[record.GetProfPos().x] = kind;
}

// A dimension between the stations: an existing one that matches is taken off the list and
// stays, else one is drawn and linked to the frame.
bool KeepOrDraw(CProfObject& frame, std::vector<ChainDimension>& existing, double from, double to) {
    const AcGePoint2d pair(from, to);
    for (auto it = existing.begin(); it != existing.end(); ++it) {
        // The order within the pair counts: a dimension read as (20, 10) does not serve for 10 to
        // 20.
        if (!it->stations.isEqualTo(pair)) continue;
        // Taking the match off the list saves it from the final erase. Of two equal dimensions the
        // first stays, and the second remains on the list to be erased.
        existing.erase(it);
        return true;
    }
    AcDbObjectId id;
    if (!frame.GetProfView()->DrawDimLine(from, to, id)) return false;
    frame.GetProfView()->appendAdditionId(id);
    // Without this link the next LinkedToFrame would not find the dimension, and it could be
    // neither reused nor erased.
    if (!utlXData::markEntityEx(id, link_keys::kProfile, frame.getObjectId().handle()))
        return false;
    // A run over a newly made frame answers from these reports without walking the drawing.
    CFrameLinksRun::Linked(frame, id);
    return true;
}

void EraseDimensions(const std::vector<ChainDimension>& dimensions) {
    AcDbObjectIdArray ids;
    for (const ChainDimension& dimension : dimensions) ids.append(dimension.id);
    if (!ids.isEmpty()) cmnAcadDB::EraseEntitys(ids);
}

// The kind's records go to the model; its objects are laid again unless just laid. Whether
// they were laid again.
template <class Collection, class Info>
bool Relay(Collection& collection, CKestObject* frame, std::vector<Info>& into, bool lay = true) {
    // The records get a list of their own, so the update sees this frame's alone even when the
    // model's list already holds others.
    std::vector<Info> records;
    collection.GetProfileObjects(frame, &records, nullptr);
    if (lay) collection.UpdateProfileObjects(frame, records);
    into.insert(into.end(), records.begin(), records.end());
    return lay;
}

void RelayObjects(CWLDraft& draft, CProfObject& frame, CPlanModel& model) {
    // BuildProfile holds this scope while it stores a frame it has just plotted. Most kinds are
    // then only read into the model, which the chain and the strip still need.
    const bool lay = !CJustLaidScope::Holds(frame);
    auto& traces = draft.GetProfTraceCollection();
    traces.GetProfileTraces(&frame, &model.GetSegments(), nullptr, false);
    // Each trace is stored again with its own segment: the replace operation maps stations
    // by their share of the traces' reach, which moves traces that do not span the profile.
    if (lay)
        for (const auto& trace : traces.GetProfileTraceList(&frame))
            traces.UpdateObject(trace.get());
    auto& wells = draft.GetProfCameraCollection();
    // A well's floor follows the connections, which are laid after the wells.
    if (!Relay(wells, &frame, model.GetCameras(), lay)) wells.UpdateDepths(&frame);
    Relay(draft.GetProfIntersectCollection(), &frame, model.GetIntersects(), lay);
    // Connections are laid even on a frame just laid, as the flag is left at its default of true.
    Relay(draft.GetProfConnectCollection(), &frame, model.GetConnects());
    Relay(draft.GetProfCharPntCollection(), &frame, model.GetCharPoints(), lay);
    // One collection holds both consumers and sources, so its records are gathered here first and
    // then split by their source flag.
    std::vector<AbonentInfo> buildings;
    auto& houses = draft.GetProfAbonentCollection();
    // Left with their records, the buildings are still placed again: each hatch is drawn anew.
    if (!Relay(houses, &frame, buildings, false)) PlaceBuildingsAgain(houses, &frame);
    for (const AbonentInfo& building : buildings)
        (building.IsSource() ? model.GetSources() : model.GetAbonents()).push_back(building);
    // Left as just laid, the supports have told what their placing tells already.
    Relay(draft.GetProfSupportCollection(), &frame, model.GetSLSupports(), lay);
    Relay(draft.GetProfFixedSupportCollection(), &frame, model.GetFixedSupports(), lay);
    // No flag is passed here, so this call is made for a frame just laid as well.
    draft.GetProfCompensatorCollection().RelayProfileObjects(&frame, model.GetCompensators());
    Relay(draft.GetProfPumpPlantCollection(), &frame, model.GetPumpPlants(), lay);
}

// Walks the stations from left to right and keeps or draws a dimension between neighbours when at
// least one is a crossing. With character points at 4 and 25, a crossing at 10 and a well at 40,
// it wants 4 to 10 and 10 to 25, but nothing from 25 to 40.
bool UpdateChain(CProfObject& frame, const AcDbObjectIdArray& dimensions,
                 const std::vector<IntersectInfo>& intersects,
                 const std::vector<CharPointInfo>& charPoints,
                 const std::vector<CameraInfo>& wells) {
    std::vector<ChainDimension> existing = ExistingDimensions(frame, dimensions);
    std::map<double, StationKind> stations;
    // Crossings go in first, so a character point or a well at the very same ordinate replaces
    // them. A crossing and a well both at 10 count as a well.
    AddStations(stations, intersects, kIntersection);
    AddStations(stations, charPoints, kCharPoint);
    AddStations(stations, wells, kWell);
    // A single station has no neighbour to measure to, so no dimension of the chain can stay.
    if (stations.size() < 2) {
        EraseDimensions(existing);
        return true;
    }
    auto left = stations.begin();
    for (auto station = std::next(left); station != stations.end(); ++station) {
        // Stations closer than the tolerance count as one: the left one keeps its place and kind,
        // and the next station is measured from it.
        if (std::fabs(station->first - left->first) < kStationTolerance) continue;
        const bool crossing = left->second == kIntersection || station->second == kIntersection;
        // A failed draw leaves before the erase below, so the unmatched old dimensions stay in the
        // drawing.
        if (crossing && !KeepOrDraw(frame, existing, left->first, station->first)) return false;
        left = station;
    }
    // Only dimensions that matched no wanted pair are left on the list by now.
    EraseDimensions(existing);
    return true;
}

// Makes the depth notes anew at the points where the old leaders began. All points are read before
// the erase, because the old leaders are gone by the time the new ones are drawn.
bool RedrawLeaders(CProfObject& frame, const AcDbObjectIdArray& leaders) {
    if (acdbHostApplicationServices()->workingDatabase() == nullptr) return false;
    std::vector<AcGePoint2d> points;
    AcDbObjectIdArray erased;
    for (const AcDbObjectId& id : leaders) {
        AcDbObjectPointer<AcDbPolyline> leader(id, AcDb::kForRead);
        if (leader.openStatus() != Acad::eOk) continue;
        AcGePoint2d first;
        // The first vertex is all that is carried over from an old leader; the rest of the note
        // comes from DrawDepthNote.
        leader->getPointAt(0, first);
        points.push_back(first);
        erased.append(id);
        AcDbObjectId text;
        // The leader's text is a separate entity found through its link. Left out of the erase, it
        // would stand beside the text of the new note.
        if (GetXDataLinkedId(id, link_keys::kDepthText, text) == Acad::eOk) erased.append(text);
    }
    if (!erased.isEmpty()) cmnAcadDB::EraseEntitys(erased);
    CProfBuilder builder(&frame);
    for (const AcGePoint2d& point : points) {
        AcDbObjectId leader;
        builder.DrawDepthNote(point, leader);
    }
    return true;
}

}  // namespace

CFrameLinksRun::CFrameLinksRun() : m_outer(g_linksRun) { g_linksRun = this; }

// The frame is kept by address, so it must outlive the run, and only that very object is
// recognised, not another one for the same entity.
CFrameLinksRun::CFrameLinksRun(const CProfObject& made) : CFrameLinksRun() { m_made = &made; }

CFrameLinksRun::~CFrameLinksRun() { g_linksRun = m_outer; }

// Gives the entities linked to a frame without a walk for each frame. True with an empty list
// means that the frame has no links; false means that the caller must search the drawing itself.
bool CFrameLinksRun::Take(const CProfObject& frame, AcDbObjectIdArray& linked) {
    // Only the innermost run is asked; an outer one answers again once the inner one has ended.
    CFrameLinksRun* run = g_linksRun;
    if (run == nullptr) return false;
    // The made frame can be asked for any number of times, since its list grows with every
    // dimension reported by Linked.
    if (run->m_made == &frame) {
        linked = run->m_madeLinks;
        return true;
    }
    const AcDbHandle handle = frame.getObjectId().handle();
    // Other frames get the filed list once. After that their dimensions and leaders may have been
    // redrawn, so a second request for the same handle returns false and leads to a fresh walk.
    if (!run->m_taken.insert(handle).second) return false;
    // The walk waits for the first frame that needs it and files the carriers of all frames by
    // handle; later frames only look theirs up. Leaders are included, so the lists serve both
    // kinds of request.
    if (!run->m_filed) {
        run->m_filed.emplace();
        for (const AcDbObjectId& id : LinkCarriers(true)) {
            AcDbHandle profile;
            if (utlXData::checkEntityEx(id, link_keys::kProfile, profile))
                (*run->m_filed)[profile].append(id);
        }
    }
    const auto filed = run->m_filed->find(handle);
    linked = filed != run->m_filed->end() ? filed->second : AcDbObjectIdArray();
    return true;
}

// Reports to every run on the stack, because an inner run may stand before the one that made this
// frame. Lists already filed for other frames are not touched.
void CFrameLinksRun::Linked(const CProfObject& frame, const AcDbObjectId& dimension) {
    for (CFrameLinksRun* run = g_linksRun; run != nullptr; run = run->m_outer)
        if (run->m_made == &frame) run->m_madeLinks.append(dimension);
}

// Inside a run this uses up the single filed answer for a frame that the run did not make.
AcDbObjectIdArray ProfileDimensions(const CProfObject& frame) {
    return LinkedToFrame(frame, false).dimensions;
}

bool CProfObjDriver::RelayProfile(CProfObject& frame) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    // Answers true without laying anything, so the caller goes on as after a finished relay.
    if (CLaidAfterStoreScope::Holds(frame)) return true;
    // The model starts empty and is filled from the objects on the frame, so RelayObjects has to
    // come before the links and the strip that read it.
    CPlanModel model;
    RelayObjects(*draft, frame, model);
    return UpdateLinks(frame, model.GetIntersects(), model.GetCharPoints(), model.GetCameras()) &&
           RebuildPlanStrip(&frame, model);
}

bool CProfObjDriver::UpdateLinks(CProfObject& frame, const std::vector<IntersectInfo>& intersects,
                                 const std::vector<CharPointInfo>& charPoints,
                                 const std::vector<CameraInfo>& wells) {
    // The chain draws and erases only dimensions, so the leaders found with them stay as found.
    const FrameLinks links = LinkedToFrame(frame, true);
    // When the chain fails, the old depth notes are left as they are.
    return UpdateChain(frame, links.dimensions, intersects, charPoints, wells) &&
           RedrawLeaders(frame, links.depthLeaders);
}

// Brings only the dimension chain up to date; depth leaders are neither searched for nor redrawn.
bool CProfObjDriver::UpdateDimensions(CProfObject& frame,
                                      const std::vector<IntersectInfo>& intersects,
                                      const std::vector<CharPointInfo>& charPoints,
                                      const std::vector<CameraInfo>& wells) {
    return UpdateChain(frame, ProfileDimensions(frame), intersects, charPoints, wells);
}

}  // namespace wl::profile
