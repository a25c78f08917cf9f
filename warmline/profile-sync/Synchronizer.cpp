/*
 * Carries records between the plan model and the model of one profile, in both directions, with
 * the contour as the ruler: a plan point becomes a distance along it and then a station, and a
 * station leads back to a contour point. The two public passes hand every record kind to a matched
 * or a whole copy; the pass to the profile also lays the pipe again and renews the connections and
 * the profile geometry. The lay reads the old stations and leg lengths, so it comes before the
 * steps that replace them. A failed step doesn't stop a pass, so a false result can come with some
 * lists already replaced.
 */
#include "warmline/profile-sync/Synchronizer.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "model/network/records/AbonentInfo.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/CompensatorInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "model/network/records/PumpPlantInfo.h"
#include "model/network/records/SLSupportInfo.h"
#include "plinth/module/GeConversions.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/PlanPaths.h"
#include "warmline/profile-sync/ContinuousPipe.h"
#include "warmline/profile-sync/SyncRecords.h"
#include "warmline/profile-trace/StationCarry.h"
#include "warmline/profile-trace/arranger/NetArranger.h"

namespace wl {

namespace {

using kest::cad::ToAcGe;
using kest::cad::ToKest;

// A segment taken into an edge's span may end this far past it.
constexpr double kSpanTolerance = 1e-6;

// The distance runs along the contour from its start, in drawing units. A record whose point the
// contour refuses counts as off it, and the distance is then of no use.
template <class Record>
bool OnContour(const geometry::polyline2d& contour, const Record& record, double& distance) {
    return contour.GetDistAtPoint(ToAcGe(record.GetPos()), distance);
}

template <class Record>
bool OnContour(const geometry::polyline2d& contour, const Record& record) {
    double distance = 0.0;
    return OnContour(contour, record, distance);
}

// At 1:500 a point 40 units along the contour stands at station 500 × 40 / 1000 = 20.
// PlacedOnContour goes the other way: 20 × 1000 / 500 = 40.
double Station(int scale, double distance) { return scale * distance / 1000.0; }

// Only the station is carried; the mark in y and the drawing position stay as they were.
template <class Record>
void CarryAlong(std::vector<Record>& records, const profile::CStationCarry& carry) {
    for (Record& record : records) {
        kest::geometry::CPoint2d at = record.GetProfPos();
        at.x = carry(at.x);
        record.SetProfPos(at);
    }
}

// Both copies into the plan start from this list, which is how records of the plan's other routes
// outlive the replacement.
template <class Record>
std::vector<Record> OffContour(const geometry::polyline2d& contour,
                               const std::vector<Record>& records) {
    std::vector<Record> kept;
    std::copy_if(records.begin(), records.end(), std::back_inserter(kept),
                 [&contour](const Record& record) { return !OnContour(contour, record); });
    return kept;
}

// The profile record at its contour point with the mark of its profile position.
template <class Record>
bool PlacedInPlan(const geometry::polyline2d& contour, int scale, const Record& record,
                  Record& placed) {
    // This call overwrites the whole of placed with the record, so the mark can only be set after
    // it.
    if (!sync::PlacedOnContour(contour, scale, record, placed)) return false;
    placed.SetMark(record.GetProfPos().y);
    return true;
}

}  // namespace

bool CSynchronizer::SyncToProfile(const AcGePoint2dArray& contour, CPlanModel& planModel,
                                  CPlanModel& profileModel, CProfInfo& profile) {
    const geometry::polyline2d line(contour);
    const int n = planModel.GetScale();
    CPlanModel& from = planModel;
    CPlanModel& to = profileModel;
    // The segments go first. The lay needs the profile's old leg lengths, and it carries the
    // profile's records from their old stations; records already copied from the plan would be
    // carried a second time.
    bool done = SyncSegments(line, planModel, profile, profileModel);
    // The call stands to the left of && so that it runs whatever happened before; with done in
    // front, one failed kind would skip all that follow.
    done = CopyMatchedToProfile(line, n, from.GetCharPoints(), to.GetCharPoints()) && done;
    done = CopyMatchedToProfile(line, n, from.GetCompensators(), to.GetCompensators()) && done;
    done = CopyMatchedToProfile(line, n, from.GetAbonents(), to.GetAbonents()) && done;
    done = CopyMatchedToProfile(line, n, from.GetFixedSupports(), to.GetFixedSupports()) && done;
    done = CopyAllToProfile(line, n, from.GetIntersects(), to.GetIntersects(), profile) && done;
    done = CopyMatchedToProfile(line, n, from.GetCameras(), to.GetCameras()) && done;
    done = CopyMatchedToProfile(line, n, from.GetSources(), to.GetSources()) && done;
    done = CopyAllToProfile(line, n, from.GetPumpPlants(), to.GetPumpPlants(), profile) && done;
    done = SyncConnections(line, planModel, to.GetConnects()) && done;
    done = CopyAllToProfile(line, n, from.GetSLSupports(), to.GetSLSupports(), profile) && done;
    // Legs, turns and ground lines change only after the copies above have asked the profile for
    // their drawing points.
    done = SyncProfileGeometry(line, planModel, profile) && done;
    return done;
}

// Only record lists travel this way; segments, connections and the profile geometry are left
// alone. The scale is still the plan model's although the profile is the source, so that stations
// convert as they did on the way there.
bool CSynchronizer::SyncToProject(const AcGePoint2dArray& contour, CPlanModel& profileModel,
                                  CPlanModel& planModel) {
    const geometry::polyline2d line(contour);
    const int n = planModel.GetScale();
    CPlanModel& from = profileModel;
    CPlanModel& to = planModel;
    bool done = CopyMatchedToProject(line, n, from.GetCharPoints(), to.GetCharPoints());
    done = CopyMatchedToProject(line, n, from.GetCompensators(), to.GetCompensators()) && done;
    done = CopyAllToProject(line, n, from.GetAbonents(), to.GetAbonents()) && done;
    done = CopyMatchedToProject(line, n, from.GetFixedSupports(), to.GetFixedSupports()) && done;
    done = CopyAllToProject(line, n, from.GetIntersects(), to.GetIntersects()) && done;
    done = CopyMatchedToProject(line, n, from.GetCameras(), to.GetCameras()) && done;
    done = CopyAllToProject(line, n, from.GetSources(), to.GetSources()) && done;
    done = CopyAllToProject(line, n, from.GetPumpPlants(), to.GetPumpPlants()) && done;
    done = CopyAllToProject(line, n, from.GetSLSupports(), to.GetSLSupports()) && done;
    return done;
}

// The list is built aside, so that a station beyond the contour leaves the plan's as it was.
template <class Record>
bool CSynchronizer::CopyMatchedToProject(const geometry::polyline2d& contour, int scale,
                                         const std::vector<Record>& source,
                                         std::vector<Record>& target) {
    // Records off the contour come first in the new list and those from the profile after them, so
    // the order of the plan's list may change.
    std::vector<Record> result = OffContour(contour, target);
    for (const Record& record : source) {
        Record placed;
        if (!PlacedInPlan(contour, scale, record, placed)) return false;
        // The name alone isn't enough: a namesake off the contour is already in the result and
        // must not be taken as the match, or it would stand there twice. Null and empty names
        // count as equal.
        const auto match = std::find_if(target.begin(), target.end(), [&](const Record& candidate) {
            return OnContour(contour, candidate) &&
                   sync::SameName(candidate.GetName(), record.GetName());
        });
        if (match != target.end()) {
            // The plan's own record, at the profile's place and mark.
            const kest::geometry::CPoint2d point = placed.GetPos();
            // This overwrites the position found by PlacedInPlan, which is why it was saved first.
            // The setters below put back the three things that come from the profile; the other
            // fields remain the plan's.
            placed = *match;
            placed.SetPos(point);
            placed.SetProfPos(record.GetProfPos());
            placed.SetMark(record.GetProfPos().y);
        }
        result.push_back(placed);
    }
    // Plan records on the contour that no profile record names are not in the result, so they
    // leave the plan here.
    target = std::move(result);
    return true;
}

// Names play no part here: each profile record goes over with all its own fields, and nothing is
// kept of the plan record it replaces.
template <class Record>
bool CSynchronizer::CopyAllToProject(const geometry::polyline2d& contour, int scale,
                                     const std::vector<Record>& source,
                                     std::vector<Record>& target) {
    std::vector<Record> result = OffContour(contour, target);
    for (const Record& record : source) {
        // The new element is filled in place. When its station lies beyond the contour, it is
        // dropped together with the local list and the target stays untouched.
        result.emplace_back();
        if (!PlacedInPlan(contour, scale, record, result.back())) return false;
    }
    target = std::move(result);
    return true;
}

template <class Record>
bool CSynchronizer::CopyMatchedToProfile(const geometry::polyline2d& contour, int scale,
                                         const std::vector<Record>& source,
                                         std::vector<Record>& target) {
    // A scale of zero would put every record at station 0, so it is refused while the target is
    // still whole.
    if (scale <= 0) return false;
    std::vector<Record> result;
    for (const Record& record : source) {
        double distance = 0.0;
        // A record off the contour is no failure, it is passed over. A profile record whose only
        // namesake lies off the contour therefore drops out of the list.
        if (!OnContour(contour, record, distance)) continue;
        const double station = Station(scale, distance);
        // The search runs over the old profile list, which stays unchanged until the loop is done.
        const auto match =
            std::find_if(target.begin(), target.end(), [&record](const Record& candidate) {
                return sync::SameName(candidate.GetName(), record.GetName());
            });
        Record copy = record;
        if (match == target.end()) {
            copy.SetProfPos(kest::geometry::CPoint2d(station, record.GetMark()));
        } else {
            // The profile keeps where it drew the object and at which mark.
            copy.SetPos(match->GetPos());
            // The station is the plan's even for a matched record. If the object moved from
            // station 20 to 24 and the profile had it at mark 151.3, it now stands at (24, 151.3).
            copy.SetProfPos(kest::geometry::CPoint2d(station, match->GetProfPos().y));
        }
        result.push_back(copy);
    }
    target = std::move(result);
    return true;
}

// Source and target must be different lists, since the target is emptied before the source is
// read. Nothing of the old profile records is used.
template <class Record>
bool CSynchronizer::CopyAllToProfile(const geometry::polyline2d& contour, int scale,
                                     const std::vector<Record>& source, std::vector<Record>& target,
                                     const CProfInfo& profile) {
    if (scale <= 0) return false;
    target.clear();
    for (const Record& record : source) {
        double distance = 0.0;
        if (!OnContour(contour, record, distance)) continue;
        const double station = Station(scale, distance);
        Record copy = record;
        copy.SetProfPos(kest::geometry::CPoint2d(station, record.GetMark()));
        // The drawing point follows from the station and mark through the profile as it is at this
        // moment, so the result depends on the geometry not yet being replaced.
        copy.SetPos(ToKest(profile.GetProfilePoint(station, record.GetMark())));
        target.push_back(copy);
    }
    return true;
}

// Laid into a copy of the profile model: a missing edge or a failed lay leaves its segments
// as they were.
bool CSynchronizer::SyncSegments(const geometry::polyline2d& contour, CPlanModel& planModel,
                                 CProfInfo& profile, CPlanModel& profileModel) {
    const CTraceGraph* graph = planModel.GetTraceGraph();
    const std::vector<CHeatMainSegment>& old = profileModel.GetSegments();
    const int scale = planModel.GetScale();
    // An empty pipe is refused because the old line below begins at the start of its first
    // segment.
    if (graph == nullptr || old.empty() || scale <= 0) return false;

    AcGePoint2dArray points;
    contour.getPoints(points);
    std::vector<const CEdge*> edges;
    std::vector<CHeatMainSegment> laid;
    std::vector<double> vertexStations;
    double contourEnd = 0.0;
    for (int i = 0; i + 1 < points.length(); ++i) {
        const std::size_t a = graph->FindVertex(ToKest(points[i]));
        const std::size_t b = graph->FindVertex(ToKest(points[i + 1]));
        // Each leg of the contour has to be an edge of the graph between two neighbouring points.
        // One leg without an edge ends the whole lay, before anything is written to the profile
        // model.
        const CEdge* edge = graph->GetEdge(graph->FindEdge(a, b));
        double start = 0.0;
        double end = 0.0;
        if (edge == nullptr || !contour.GetDistAtPoint(points[i], start) ||
            !contour.GetDistAtPoint(points[i + 1], end))
            return false;
        edges.push_back(edge);
        // The first leg adds its start and every leg its end, so n legs give n + 1 stations. Legs
        // of 40 and 60 units at 1:500 give 0, 20 and 50.
        if (i == 0) vertexStations.push_back(Station(scale, start));
        vertexStations.push_back(Station(scale, end));
        contourEnd = end;
        CHeatMainSegment copy = edge->GetSegment();
        // Only the stations are known from the plan at this point, so both marks are set to 0.
        copy.GetProfStart4M() = kest::geometry::CPoint2d(Station(scale, start), 0.0);
        copy.GetProfEnd4M() = kest::geometry::CPoint2d(Station(scale, end), 0.0);
        laid.push_back(copy);
    }

    // Where the plan made the route longer or shorter, the old pipe would stop short of its end
    // or run past it: the pipe and what it was laid about are carried along the route, leg by
    // leg, and the frame is laid on as long as the route.
    const profile::CStationCarry carry(profile.GetPathPntDist(), vertexStations);
    // Moves the station and keeps the mark, then asks the old profile, not the lengthened copy,
    // for the drawing point.
    const auto carried = [&](const kest::geometry::CPoint2d& at) {
        return profile.GetProfilePoint(carry(at.x), at.y);
    };
    AcGePoint2dArray oldLine;
    oldLine.append(carried(old.front().GetProfStart()));
    // Takes only the ends, so the segments have to follow one another in list order; k segments
    // give k + 1 points.
    for (const CHeatMainSegment& segment : old) oldLine.append(carried(segment.GetProfEnd()));

    CPlanModel laying = profileModel;
    laying.GetSegments() = std::move(laid);
    // A copy as well, because its legs and length are changed for the lay alone. The caller's
    // profile gets its new legs in SyncProfileGeometry.
    CProfInfo laidOn = profile;
    // Only the laying copy's records move. The lists of the profile model itself wait for the
    // copies that follow in SyncToProfile.
    if (carry.Moves()) {
        CarryAlong(laying.GetAbonents(), carry);
        CarryAlong(laying.GetSources(), carry);
        CarryAlong(laying.GetCameras(), carry);
        CarryAlong(laying.GetIntersects(), carry);
        laidOn.SetPathPntDist(profile::LegLengths(vertexStations));
        laidOn.length = laidOn.GetProfLength();
    }
    profile::CForcingNetArranger arranger(&laying, &laidOn);
    arranger.SetPoints(oldLine);
    if (!arranger.Arrange()) return false;
    // Traces without a segment are passed over. The segments are copied by value, so the result no
    // longer depends on the arranger.
    std::vector<CHeatMainSegment> arranged;
    for (const auto& trace : arranger.GetArrangedTraces())
        if (const CHeatMainSegment* segment = trace->GetSegment()) arranged.push_back(*segment);
    // Through the old pipe line the rules may leave a break, where the plan's route changed its
    // length and its vertices, so that the pipe could not be carried: the profile then keeps its
    // own pipe.
    if (!sync::IsContinuousPipe(arranged, Station(scale, contourEnd))) return false;

    // Pieces are tied to an edge by its span of stations and not by index, so an edge laid in
    // several pieces numbers them all. An edge from 20 to 50 numbers the pieces 20–35 and 35–50,
    // but not one from 15 to 35, which begins before it.
    for (const CEdge* edge : edges) {
        const CHeatMainSegment& segment = edge->GetSegment();
        double start = 0.0;
        double end = 0.0;
        if (!contour.GetDistAtPoint(ToAcGe(segment.GetStart()), start) ||
            !contour.GetDistAtPoint(ToAcGe(segment.GetEnd()), end))
            continue;
        // An edge's segment may run against the contour. One going from station 50 to station 20
        // still gives the span 20 to 50.
        const double low = Station(scale, std::min(start, end));
        const double high = Station(scale, std::max(start, end));
        for (CHeatMainSegment& piece : arranged)
            if (piece.GetProfStart().x >= low - kSpanTolerance &&
                piece.GetProfEnd().x <= high + kSpanTolerance)
                piece.SetSectionNumber(segment.GetSectionNumber());
    }
    // The profile model is first written here, after the last point at which the lay can fail.
    profileModel.GetSegments() = std::move(arranged);
    return true;
}

bool CSynchronizer::SyncConnections(const geometry::polyline2d& contour, CPlanModel& planModel,
                                    std::vector<ConnectInfo>& connects) {
    // Emptied before the checks, so after a false the list holds none of its old entries and may
    // be incomplete.
    connects.clear();
    const CTraceGraph* graph = planModel.GetTraceGraph();
    if (planModel.GetState() == CPlanModel::kEmpty ||
        planModel.GetState() == CPlanModel::kProfile || graph == nullptr)
        return false;
    AcGePoint2dArray points;
    contour.getPoints(points);
    std::vector<std::size_t> edges;
    for (int i = 0; i + 1 < points.length(); ++i) {
        const std::size_t a = graph->FindVertex(ToKest(points[i]));
        const std::size_t b = graph->FindVertex(ToKest(points[i + 1]));
        if (graph->GetVertex(a) == nullptr || graph->GetVertex(b) == nullptr) return false;
        edges.push_back(graph->FindEdge(a, b));
    }
    // The edges are all gathered before the first query because each query is given the whole
    // route. Neighbouring edges share a vertex, which is therefore asked about twice; the one list
    // of taken entries goes through all the calls.
    std::vector<std::size_t> taken;
    for (const std::size_t edge : edges) {
        std::size_t first = CTraceGraph::kNone;
        std::size_t second = CTraceGraph::kNone;
        if (!graph->GetEdgeVertexes(edge, first, second) ||
            !planModel.GetBranchConnections(edges, contour, first, connects, taken) ||
            !planModel.GetBranchConnections(edges, contour, second, connects, taken))
            return false;
    }
    return true;
}

bool CSynchronizer::SyncProfileGeometry(const geometry::polyline2d& contour, CPlanModel& planModel,
                                        CProfInfo& profile) {
    AcGePoint2dArray points;
    contour.getPoints(points);
    if (points.length() < 2) return false;
    const int scale = planModel.GetScale();
    std::vector<double> legs;
    std::vector<double> turns;
    // Every pair of neighbouring points gives a leg, and every inner point a turn. The points (0,
    // 0), (40, 0), (40, 60) at 1:500 give the legs 20 and 30 and a single turn of a quarter
    // circle.
    for (int i = 0; i + 1 < points.length(); ++i) {
        const AcGeVector2d leg = points[i + 1] - points[i];
        legs.push_back(leg.length() * scale / 1000.0);
        // Signed as a new profile stores them, so that the strip tells right from left.
        if (i > 0) {
            const AcGeVector2d previous = points[i] - points[i - 1];
            turns.push_back(GetSignedAngleZ(AcGeVector3d(previous.x, previous.y, 0.0),
                                            AcGeVector3d(leg.x, leg.y, 0.0)));
        }
    }
    // Legs and turns are stored before the ground lines are fetched. When fetching fails, they are
    // already new while both ground lines are still the old ones.
    profile.SetPathPntDist(legs);
    profile.SetAngleVec(turns);
    CWLDraft* draft = planModel.GetDraft();
    GroundLines natural;
    GroundLines design;
    if (draft == nullptr || !GetProfileMarks(*draft, points, natural, design)) return false;
    profile.SetRedLineMap(design);
    profile.SetBlackLineMap(natural);
    return true;
}

// The template bodies live in this source file, so another one can link only against the record
// types instantiated here. A new kind used elsewhere needs its own line in the list below.
#define WL_SYNC_RECORD(Record)                                                               \
    template bool CSynchronizer::CopyMatchedToProject<Record>(                               \
        const geometry::polyline2d&, int, const std::vector<Record>&, std::vector<Record>&); \
    template bool CSynchronizer::CopyAllToProject<Record>(                                   \
        const geometry::polyline2d&, int, const std::vector<Record>&, std::vector<Record>&); \
    template bool CSynchronizer::CopyMatchedToProfile<Record>(                               \
        const geometry::polyline2d&, int, const std::vector<Record>&, std::vector<Record>&); \
    template bool CSynchronizer::CopyAllToProfile<Record>(const geometry::polyline2d&, int,  \
                                                          const std::vector<Record>&,        \
                                                          std::vector<Record>&, const CProfInfo&);
WL_SYNC_RECORD(CharPointInfo)
WL_SYNC_RECORD(CompensatorInfo)
WL_SYNC_RECORD(AbonentInfo)
WL_SYNC_RECORD(FixedSupportInfo)
WL_SYNC_RECORD(IntersectInfo)
WL_SYNC_RECORD(CameraInfo)
WL_SYNC_RECORD(PumpPlantInfo)
WL_SYNC_RECORD(SLSupportInfo)
#undef WL_SYNC_RECORD

}  // namespace wl
