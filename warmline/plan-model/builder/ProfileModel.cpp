// The profile model along a picked path: the path's segments with their stations, the
// objects standing on it, the branches leaving it, and the profile's ground lines, lengths,
// turns and elevation range.

#include <algorithm>
#include <type_traits>

#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/module/GeConversions.h"
#include "plinth/xdata/HandleText.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanPaths.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-nodes/PlanNodeCollections.h"
#include "warmline/plan-traces/PlanCollections.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

using kest::cad::ToAcGe;
using kest::cad::ToKest;

// Builds the data of one profile from a picked path of edges and points. BuildProfileModel reads
// the drawings again, takes the ground lines through GetProfileMarks, gives each segment its
// stations, places the objects kind by kind, and lastly asks the complete model for the branches
// at the path's vertices. Stations come from distances along the path polyline, converted to
// metres. The steps share the plan drawing and its trace graph, and the first one to fail ends the
// build with what was already written left in the profile and the info.
constexpr double kSame = 1e-6;

// The second lookup runs only when the first finds no mark, so the mark found with true takes
// precedence.
bool GroundMark(CWLDraft& draft, const AcGePoint2d& point, double& mark) {
    return draft.GetMark(point, mark, true) || draft.GetMark(point, mark, false);
}

// The segment with its profile stations in the path's direction.
bool StationSegment(const CWLDraft& draft, const geometry::polyline2d& path,
                    const CHeatMainSegment& segment, CHeatMainSegment& copy) {
    // Starts from a full copy, so the plan ends stay as drawn and only the stations change. False
    // when either end is not on the path.
    copy = segment;
    double start = 0.0;
    double end = 0.0;
    if (!path.GetDistAtPoint(ToAcGe(segment.GetStart()), start) ||
        !path.GetDistAtPoint(ToAcGe(segment.GetEnd()), end))
        return false;
    AcGePoint2d atStart(draft.DrawingToMeters(start), 0.0);
    AcGePoint2d atEnd(draft.DrawingToMeters(end), 0.0);
    // Stations must grow along the path even for a segment drawn against it: with its start at
    // distance 60 and its end at 20, the profile start comes from 20 and the profile end from 60.
    if (end <= start) std::swap(atStart, atEnd);
    copy.GetProfStart4M() = ToKest(atStart);
    copy.GetProfEnd4M() = ToKest(atEnd);
    return true;
}

AcGeVector3d PlanDirection(const CHeatMainSegment& segment, bool reversed) {
    const kest::geometry::CPoint2d& from = reversed ? segment.GetEnd() : segment.GetStart();
    const kest::geometry::CPoint2d& to = reversed ? segment.GetStart() : segment.GetEnd();
    return AcGeVector3d(to.x - from.x, to.y - from.y, 0.0);
}

// From the previous segment to the next, both taken the same way along the path.
double TurnAngle(const CHeatMainSegment& previous, const CHeatMainSegment& next) {
    const auto meet = [](const kest::geometry::CPoint2d& a, const kest::geometry::CPoint2d& b) {
        return ToAcGe(a).distanceTo(ToAcGe(b)) < kSame;
    };
    // Segments that meet end to start were drawn the same way; otherwise the next one is reversed.
    // After (0,0) to (10,0), a segment drawn from (10,10) to (10,0) is taken as (0,10), a quarter
    // turn. If both run against the path, both vectors are negated and the angle between them is
    // the same.
    const bool joined =
        meet(previous.GetEnd(), next.GetStart()) || meet(previous.GetStart(), next.GetEnd());
    return GetSignedAngleZ(PlanDirection(previous, false), PlanDirection(next, !joined));
}

template <class Collection, class Record>
bool PlaceOnPath(const Collection* collection, CWLDraft& draft, const AcGePoint2dArray& points,
                 const geometry::polyline2d& path, std::vector<Record>& records) {
    // Emptied before the null check, so a kind without a collection leaves no old records behind
    // and still counts as success.
    records.clear();
    if (collection == nullptr) return true;
    collection->GetRecordsOnPath(points, records);
    for (Record& record : records) {
        // The records were found on the path through their closest points there: one a rounding
        // off it, as a survey's coordinates in a turned user system leave it, is read there too.
        AcGePoint2d position = ToAcGe(record.GetPos());
        // The closest point serves only to read the station; the record's own plan position is not
        // moved. One record that cannot be placed fails the whole kind, and with it the build.
        if (double along = 0.0; !path.GetDistAtPoint(position, along)) {
            AcGePoint2d closest;
            if (!path.getClosestPointTo(position, closest)) return false;
            position = closest;
        }
        AcGePoint2d station;
        if (!GetPathStationAndMark(draft, path, position, station)) return false;
        // An intersection stands at its own mark, whatever the ground there.
        if constexpr (std::is_same_v<Record, IntersectInfo>) station.y = record.GetMark();
        record.SetProfPos(ToKest(station));
    }
    return true;
}

}  // namespace

// Fills both lines or returns false; the configuration and the amount of marks are reported to the
// user here, while a failure of GetGroundLines is passed on without a message. It is enough for
// one of the two lines to have marks to get past the emptiness check, but both must pass the check
// of groups.
bool GetProfileMarks(CWLDraft& draft, const AcGePoint2dArray& path, GroundLines& natural,
                     GroundLines& design) {
    natural.clear();
    design.clear();
    if (OptionValue<bool>(L"mark-opt", L"use-dynamic-DTM") && !draft.HasDtmLayers()) {
        acutPrintf(L"\nНе выполнена конфигурация поверхностей на плане!");
        return false;
    }
    if (!draft.GetGroundLines(path, design, true) || !draft.GetGroundLines(path, natural, false))
        return false;
    if (natural.empty() && design.empty()) {
        acutPrintf(L"\nНе достаточно отметок для построения профиля!");
        return false;
    }
    if (CheckMarkGroups(natural) && CheckMarkGroups(design)) return true;
    acutPrintf(L"\nОдна отметка в группе. Не достаточно отметок для построения профиля!");
    return false;
}

bool CPlanModelBuilder::BuildProfileModel(const CPlanModel& complete,
                                          const std::vector<std::size_t>& pathEdges,
                                          const AcGePoint2dArray& pathPoints, CPlanModel& profile,
                                          CProfInfo& info) {
    // Must come first: it sets the plan drawing and the collections that the steps below read.
    if (!GatherObjects() || m_planDraft == nullptr) return false;
    CWLDraft& draft = *m_planDraft;
    const geometry::polyline2d path(pathPoints);
    // The edge ids are looked up in this graph and, for the branches, in that of the complete
    // model, so both must number the edges alike.
    const CTraceGraph* graph = draft.GetTraceGraph();
    if (graph == nullptr) return false;
    GroundLines natural;
    GroundLines design;
    if (!GetProfileMarks(draft, pathPoints, natural, design)) return false;
    info.SetBlackLineMap(natural);
    info.SetRedLineMap(design);

    std::vector<CHeatMainSegment>& segments = profile.GetSegments();
    segments.clear();
    std::vector<double> lengths;
    std::vector<double> turns;
    for (const std::size_t id : pathEdges) {
        const CEdge* edge = graph->GetEdge(id);
        if (edge == nullptr) continue;
        CHeatMainSegment copy;
        if (!StationSegment(draft, path, edge->GetSegment(), copy)) return false;
        // Measured before the push, while back() is still the previous segment. There is thus one
        // turn fewer than segments: three segments give two turns.
        if (!segments.empty()) turns.push_back(TurnAngle(segments.back(), copy));
        segments.push_back(copy);
        // The length comes from the segment itself, not from the difference of its stations.
        lengths.push_back(edge->GetSegment().GetLengthMeter());
    }
    info.SetPathPntDist(lengths);
    info.SetAngleVec(turns);
    double low = 0.0;
    double high = 0.0;
    GetMarkRange(natural, design, low, high);
    info.SetHorizon(low, high);

    // The first kind that fails stops the chain, so the kinds after it are not placed.
    if (!PlaceOnPath(m_intersectCollection, draft, pathPoints, path, profile.GetIntersects()) ||
        !PlaceOnPath(m_fixedSupportCollection, draft, pathPoints, path,
                     profile.GetFixedSupports()) ||
        !PlaceOnPath(m_compensatorCollection, draft, pathPoints, path, profile.GetCompensators()) ||
        !PlaceOnPath(m_cameraCollection, draft, pathPoints, path, profile.GetCameras()) ||
        !PlaceOnPath(m_charPointCollection, draft, pathPoints, path, profile.GetCharPoints()) ||
        !PlaceOnPath(m_consumerCollection, draft, pathPoints, path, profile.GetAbonents()) ||
        !PlaceOnPath(m_sourceCollection, draft, pathPoints, path, profile.GetSources()) ||
        !PlaceOnPath(m_slSupportCollection, draft, pathPoints, path, profile.GetSLSupports()) ||
        !PlaceOnPath(m_overfallCollection, draft, pathPoints, path, profile.GetOverfalls()) ||
        !PlaceOnPath(m_pumpPlantCollection, draft, pathPoints, path, profile.GetPumpPlants()))
        return false;

    // Shared by all calls below. An inner vertex of the path is visited twice, as the end of one
    // edge and of its neighbour, and this list keeps its branches from being added twice.
    std::vector<std::size_t> taken;
    for (const std::size_t id : pathEdges) {
        std::size_t a = CTraceGraph::kNone;
        std::size_t b = CTraceGraph::kNone;
        if (!graph->GetEdgeVertexes(id, a, b)) return false;
        for (const std::size_t vertex : {a, b})
            if (!complete.GetBranchConnections(pathEdges, path, vertex, profile.GetConnects(),
                                               taken))
                return false;
    }
    profile.GetTraceCuts() = complete.GetTraceCuts();
    profile.SetState(CPlanModel::kProfile);
    return true;
}

// Appends to connects and taken without clearing them, as it is called vertex by vertex. A vertex
// with no edges or not in the graph is no failure; false means there is no graph, a branch has no
// mark, or its edge is missing.
bool CPlanModel::GetBranchConnections(const std::vector<std::size_t>& pathEdges,
                                      const geometry::polyline2d& path, std::size_t vertex,
                                      std::vector<ConnectInfo>& connects,
                                      std::vector<std::size_t>& taken) const {
    const CTraceGraph* graph = GetTraceGraph();
    if (graph == nullptr) return false;
    std::vector<std::size_t> incident;
    if (!graph->GetIncedentEdges(vertex, incident)) return true;
    const CVertex* at = graph->GetVertex(vertex);
    if (at == nullptr) return true;
    const AcGePoint2d position = ToAcGe(at->GetPos());
    const auto listed = [](const std::vector<std::size_t>& ids, std::size_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (const std::size_t id : incident) {
        if (listed(pathEdges, id) || listed(taken, id)) continue;
        double mark = 0.0;
        // The pipe's own mark at this end is preferred; the ground mark is asked only when the
        // pipe has none.
        if (!GetEdgeEndMark(id, position, mark) && !GroundMark(*m_draft, position, mark))
            return false;
        double distance = 0.0;
        if (!path.GetDistAtPoint(position, distance)) continue;
        const CEdge* edge = graph->GetEdge(id);
        if (edge == nullptr) return false;
        AcGeVector2d branch = ToAcGe(edge->GetDirectoin());
        // Turns the direction round when the segment starts at this vertex, so that the angle does
        // not depend on which way the branch was drawn.
        if (ToAcGe(edge->GetSegment().GetStart()).isEqualTo(position)) branch = -branch;
        AcGeVector2d tangent;
        path.getFirstDeriv(position, tangent);
        ConnectInfo connect;
        connect.SetPos(at->GetPos());
        connect.SetProfPos(kest::geometry::CPoint2d(m_draft->DrawingToMeters(distance), mark));
        // A plain difference of two angles, each from 0 to 2π, so it can be negative: π/2 against
        // a tangent of 3π/2 gives -π.
        connect.SetAngle(branch.angle() - tangent.angle());
        connect.SetLaying(edge->GetSegment().GetLaying());
        connects.push_back(connect);
        taken.push_back(id);
    }
    return true;
}

// Tries the drop marks at the point first, then the profiles the segment belongs to, and takes the
// first that yields a mark. On false the mark is left as it was, so the caller can fall back on
// the ground.
bool CPlanModel::GetEdgeEndMark(std::size_t id, const AcGePoint2d& point, double& mark) const {
    const CTraceGraph* graph = GetTraceGraph();
    const CEdge* edge = graph != nullptr ? graph->GetEdge(id) : nullptr;
    if (edge == nullptr) return false;
    const CHeatMainSegment& segment = edge->GetSegment();
    double before = 0.0;
    double after = 0.0;
    if (GetDropMarks(point, before, after, &id)) {
        // At a drop the two marks differ by side: the segment that starts at the point takes the
        // first, one that ends there the second.
        mark = ToAcGe(segment.GetStart()).distanceTo(point) < kSame ? before : after;
        return true;
    }
    ISessionHost* host = GetSessionHost();
    for (const auto& [handle, how] : segment.GetProfIdentMap()) {
        CString drawingPath;
        // A profile that cannot be found, opened or measured at this point is skipped in favour of
        // the next; without a host all are skipped and the result is false.
        if (host == nullptr || !FindProfileDrawing(CString(handle.c_str()), drawingPath)) continue;
        CWLDraft* draft = host->LoadProjectDraft(drawingPath);
        CKestObject* frame = draft != nullptr ? draft->GetProfObjectCollection().FindByHandle(
                                                    utlXData::strToHandle(handle.c_str()))
                                              : nullptr;
        AcGePoint2dArray points;
        if (frame == nullptr || !GetProfilePoints(CString(handle.c_str()), points)) continue;
        double distance = 0.0;
        if (!geometry::polyline2d(points).GetDistAtPoint(point, distance)) continue;
        // The distance along that profile's line in metres: 40 units at a scale of 500 give 20.
        // The zero is a placeholder, as GetTraceMark puts the mark into y.
        kest::geometry::CPoint2d station(distance * GetScale() / 1000.0, 0.0);
        if (draft->GetProfTraceCollection().GetTraceMark(frame, station, false)) {
            mark = station.y;
            return true;
        }
    }
    return false;
}

}  // namespace wl
