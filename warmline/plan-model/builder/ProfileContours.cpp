// The second stage: the profiles' pipe lines turned into elevations at the trace-graph
// vertices and 3D contours along its edges, and the profile objects' elevation data carried
// over to the plan records at the same places.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "geometry/core/Tol.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ed/CommandLine.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/ModelReports.h"
#include "warmline/plan-model/PlanPaths.h"
#include "warmline/plan-model/VertexMarkWriter.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"

namespace wl {

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;
using kest::geometry::CVector2d;

// Lays the pipe pieces of each profile over the trace graph. BuildGraph drives the work: it
// collects the objects, finds each profile's path of vertices and hands it to
// BuildProfileContours, which goes edge by edge and asks BuildEdgeContour for the points. That
// method breaks the pieces into point-to-point links and chains them from the edge's first vertex.
// Plan coordinates are in drawing units, while stations and elevations are in metres. A second
// pass over the stored paths then carries the objects' data. All profiles write into one model
// through one mark writer, so a failure part way leaves earlier results in the model.
constexpr double kStationSlack = 1e-6;
// Contour points closer than this (metres and drawing units alike) are one point.
constexpr double kLinkStep = 0.001;

// Exact order of the points, x, then y, then z.
struct PointLess {
    // There is no tolerance here, as a map key needs a strict order. Points that differ only by
    // rounding are two keys, so the chain in BuildEdgeContour matches ends by distance and not by
    // lookup.
    bool operator()(const CPoint3d& a, const CPoint3d& b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};
using Links = std::map<CPoint3d, CPoint3d, PointLess>;

bool AtPlan(const CPoint3d& p, const CPoint2d& at) {
    return std::abs(p.x - at.x) < kStationSlack && std::abs(p.y - at.y) < kStationSlack;
}

// The plan point of a station along the edge.
struct EdgeStations {
    CPoint2d first;
    CVector2d unit;
    double startStation;
    // Drawing units per metre of station, 1000 / scale: for a scale of 500 it is 2, so a station
    // 10 m past startStation lies 20 units from first.
    double k;
    CPoint2d At(double station) const { return first + unit * ((station - startStation) * k); }
};

// The profile point of the piece at the station, the mark taken along it; its end as it is.
CPoint2d AtStation(const CPoint2d& start, const CPoint2d& end, double station) {
    // Handing back the end itself keeps its coordinates exact and avoids a division by zero when a
    // vertical piece is asked at its own station. Elsewhere the mark is linear: from (10, 100) to
    // (30, 102), station 20 gives 100 + 10 / 20 * 2 = 101.
    if (station == end.x) return end;
    return {station, start.y + (station - start.x) / (end.x - start.x) * (end.y - start.y)};
}

// The U-shaped compensators in the station range, by station; of several at one station the
// last in list order.
std::vector<const CompensatorInfo*> LoopsBetween(const std::vector<CompensatorInfo>& all,
                                                 double from, double to) {
    // The map both sorts by station and lets a later entry at exactly the same station replace an
    // earlier one. The result points into the caller's vector, which must not change while the
    // loops are in use.
    std::map<double, const CompensatorInfo*> byStation;
    for (const CompensatorInfo& compensator : all) {
        const double c = compensator.GetProfPos().x;
        if (compensator.GetType() != CompensatorInfoType::kUShaped) continue;
        if (from <= c + kStationSlack && c - kStationSlack <= to) byStation[c] = &compensator;
    }
    std::vector<const CompensatorInfo*> loops;
    for (const auto& [station, compensator] : byStation) loops.push_back(compensator);
    return loops;
}

// Links each point to the first later one at least kLinkStep away, so points that nearly coincide
// share a successor instead of making a tiny step: with points at 0, 0.0005 and 5 along a line,
// the first two both link to 5. A point with no such successor gets no link, and a link from an
// equal point added later replaces the earlier one.
void LinkPoints(const std::vector<CPoint3d>& points, Links& links) {
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (points[i].distanceTo(points[j]) >= kLinkStep) {
                links[points[i]] = points[j];
                break;
            }
}

// Both legs of a loop at the compensator's station ± half its width along the profile.
struct LoopLegs {
    double s1, z1, s2, z2;
    CVector2d n;
};

// The width is measured along the pipe, not along the station axis. A width of 2 on a slope of
// (0.8, 0.6) with the compensator at (50, 100) gives legs at (49.2, 99.4) and (50.8, 100.6).
LoopLegs Legs(const CompensatorInfo& compensator, const CVector2d& profile) {
    const CVector2d n = profile.normal();
    const double half = compensator.GetWidth() / 2;
    const CPoint2d& c = compensator.GetProfPos();
    return {c.x - n.x * half, c.y - n.y * half, c.x + n.x * half, c.y + n.y * half, n};
}

// Matches by place: the object's station is turned into a plan point on the profile's line, and
// every record at that point within tolerance takes the elevation. With several objects at one
// point the last wins. An object whose station gives no point is passed over, and further, when
// given, copies what is particular to the kind.
template <class Record>
void CarryKind(const PerProfile<Record>& objects, const ProfileKey& profile,
               std::vector<Record>& records, const CPlanModel& model, const AcGePoint2dArray& line,
               void (*further)(const Record&, Record&) = nullptr) {
    const auto found = objects.find(profile);
    if (found == objects.end()) return;
    for (const Record& object : found->second) {
        AcGePoint2d point;
        if (!model.GetPointAtStation(line, object.GetProfPos().x, point)) continue;
        const CPoint2d at = kest::cad::ToKest(point);
        for (Record& record : records) {
            if (!record.GetPos().isEqualTo(at, kest::geometry::CContext::gTol)) continue;
            record.SetProfPos(CPoint2d(kCarriedFromProfile, object.GetProfPos().y));
            if (further != nullptr) further(object, record);
        }
    }
}

}  // namespace

// The side is taken from direction and the position along the trace from edge, so the loop stays
// on its side whichever way the edge is walked. The height is in metres and is scaled to drawing
// units: 2 m at a scale of 500 goes 4 units out. Each outer corner keeps the elevation of its own
// leg, since this loop lies flat. Points are added in path order, as LinkPoints needs.
void CPlanModelBuilder::AddPlanLoop(const CompensatorInfo& compensator, const CPoint2d& first,
                                    const CVector2d& edge, const CVector2d& direction, int scale,
                                    const CVector2d& profile, double startStation, double turn,
                                    std::vector<CPoint3d>& points) {
    const EdgeStations along{first, edge.normal(), startStation, 1000.0 / scale};
    const LoopLegs legs = Legs(compensator, profile);
    CVector2d out = direction.normal();
    out.rotateBy(turn);
    out = out * (compensator.GetHeight() * along.k);
    const CPoint2d a = along.At(legs.s1);
    const CPoint2d b = along.At(legs.s2);
    points.emplace_back(a.x, a.y, legs.z1);
    points.emplace_back(a.x + out.x, a.y + out.y, legs.z1);
    points.emplace_back(b.x + out.x, b.y + out.y, legs.z2);
    points.emplace_back(b.x, b.y, legs.z2);
}

// The loop stands square to the pipe, so on a slope its outer corners shift in station as well as
// in elevation. With a pipe direction of (0.8, 0.6), a quarter turn gives (-0.6, 0.8), and a
// height of 2 moves the corners by -1.2 in station and +1.6 in elevation. Only the station part
// passes through At and its scale; elevations stay in metres.
void CPlanModelBuilder::AddProfileLoop(const CompensatorInfo& compensator, const CPoint2d& first,
                                       const CVector2d& edge, int scale, const CVector2d& profile,
                                       double startStation, double turn,
                                       std::vector<CPoint3d>& points) {
    const EdgeStations along{first, edge.normal(), startStation, 1000.0 / scale};
    const LoopLegs legs = Legs(compensator, profile);
    CVector2d q = legs.n;
    q.rotateBy(turn);
    q = q.normal();
    const double h = compensator.GetHeight();
    const CPoint2d a = along.At(legs.s1);
    const CPoint2d aOut = along.At(legs.s1 + q.x * h);
    const CPoint2d bOut = along.At(legs.s2 + q.x * h);
    const CPoint2d b = along.At(legs.s2);
    points.emplace_back(a.x, a.y, legs.z1);
    points.emplace_back(aOut.x, aOut.y, legs.z1 + q.y * h);
    points.emplace_back(bOut.x, bOut.y, legs.z2 + q.y * h);
    points.emplace_back(b.x, b.y, legs.z2);
}

// Returns true with an empty contour when no piece starts at the first vertex; callers must check
// the size. The contour runs from first in the direction of edge, whatever the order of the
// segments in the list.
bool CPlanModelBuilder::BuildEdgeContour(const std::vector<CHeatMainSegment>& segments,
                                         const std::vector<CompensatorInfo>* compensators,
                                         const CPoint2d& first, const CVector2d& edge,
                                         const CVector2d& direction, double startDistance,
                                         double endDistance, int scale,
                                         std::vector<CPoint3d>& contour) {
    contour.clear();
    if (scale <= 0) return false;
    // Path distances become stations in metres: at a scale of 500, distances 40 and 100 give
    // stations 20 and 50.
    const double s0 = startDistance * scale / 1000.0;
    const double s1 = endDistance * scale / 1000.0;
    const EdgeStations along{first, edge.normal(), s0, 1000.0 / scale};
    Links links;
    for (const CHeatMainSegment& segment : segments) {
        CPoint2d start = segment.GetProfStart();
        CPoint2d end = segment.GetProfEnd();
        // The slack keeps pieces that end on a vertex from being lost to rounding. A vertical
        // piece at a station shared by two edges counts as within for both.
        const bool within = s0 <= start.x + kStationSlack && end.x - kStationSlack <= s1;
        // A piece laid across a station of the edge, as the profile's pieces lie once a vertex
        // of the plan has moved along the path, gives its part on the edge.
        const bool across = !within && start.x < s1 - kStationSlack && s0 + kStationSlack < end.x;
        if (!within && !across) continue;
        if (across) {
            // The uncut end is kept because both cuts must be taken on the whole piece. For an
            // edge from 20 to 50, a piece from 10 to 30 is cut to 20 to 30.
            const CPoint2d whole = end;
            end = AtStation(start, whole, std::min(whole.x, s1));
            start = AtStation(start, whole, std::max(start.x, s0));
        }
        std::vector<CPoint3d> points;
        const CPoint2d a = along.At(start.x);
        points.emplace_back(a.x, a.y, start.y);
        if (compensators != nullptr) {
            const CVector2d profile(end.x - start.x, end.y - start.y);
            for (const CompensatorInfo* loop : LoopsBetween(*compensators, start.x, end.x)) {
                const auto side = loop->GetSide();
                const bool left = side == CompensatorInfoType::kLeft;
                const bool up = side == CompensatorInfoType::kUp;
                // Left and up share the positive quarter turn, the other sides the negative one.
                // Left and right then open in the plan; any other side opens in the profile's
                // plane.
                const double turn = (left || up ? 1 : -1) * std::numbers::pi / 2;
                if (left || side == CompensatorInfoType::kRight)
                    AddPlanLoop(*loop, first, edge, direction, scale, profile, s0, turn, points);
                else
                    AddProfileLoop(*loop, first, edge, scale, profile, s0, turn, points);
            }
        }
        const CPoint2d b = along.At(end.x);
        points.emplace_back(b.x, b.y, end.y);
        LinkPoints(points, links);
    }
    // A vertical step at the first vertex starts the contour; else the last link from there.
    auto starting = std::find_if(links.begin(), links.end(), [&](const auto& link) {
        return AtPlan(link.first, first) && AtPlan(link.second, first);
    });
    // The links are sorted by x, y and z, so among starts with the same plan point the last is the
    // one with the highest elevation.
    if (starting == links.end())
        for (auto it = links.begin(); it != links.end(); ++it)
            if (AtPlan(it->first, first)) starting = it;
    if (starting == links.end()) return true;
    contour = {starting->first, starting->second};
    // Each link is erased once used, which guarantees that the loop below ends even if the links
    // form a ring. Its points are copied first, as erasing destroys them.
    links.erase(starting);
    for (;;) {
        // Neighbouring pieces compute their common end separately, so it is sought by distance.
        // The chain stops at the first point from which no link goes on.
        const auto next = std::find_if(links.begin(), links.end(), [&](const auto& link) {
            return link.first.distanceTo(contour.back()) < kStationSlack;
        });
        if (next == links.end()) return true;
        contour.push_back(next->second);
        links.erase(next);
    }
}

// A profile without segments has nothing to lay and counts as success. False means that the path
// does not fit the graph or that the model's scale is not positive.
bool CPlanModelBuilder::BuildProfileContours(CPlanModel& model, const ProfileKey& profile,
                                             const std::vector<std::size_t>& path,
                                             VertexMarkWriter& marks) const {
    const auto segments = m_segments.find(profile);
    if (segments == m_segments.end()) return true;
    const auto loops = m_compensators.find(profile);
    const std::vector<CompensatorInfo>* compensators =
        loops != m_compensators.end() ? &loops->second : nullptr;
    double distance = 0.0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const CTraceGraph* graph = model.GetTraceGraph();
        if (graph == nullptr) return false;
        const CVertex* a = graph->GetVertex(path[i]);
        const CVertex* b = graph->GetVertex(path[i + 1]);
        if (a == nullptr || b == nullptr) return false;
        const std::size_t id = graph->FindEdge(path[i], path[i + 1]);
        const CEdge* edge = graph->GetEdge(id);
        if (edge == nullptr) {
            acutPrintf(L"\nМежду вершинами нет ребра!");
            return false;
        }
        // Taken in walking order, so it can run against the segment as drawn; the trace direction
        // is passed separately for the loops' sides.
        const CVector2d v = b->GetPos() - a->GetPos();
        const double length = v.length();
        std::vector<CPoint3d> contour;
        if (!BuildEdgeContour(segments->second, compensators, a->GetPos(), v,
                              GetTraceDirection(*graph, edge->GetSegment()), distance,
                              distance + length, model.GetScale(), contour))
            return false;
        if (contour.size() >= 2) {
            marks.WriteEdge(path, i, contour.front().z, contour.back().z);
            // Only the inner points are stored, as the end elevations have just gone to the vertex
            // marks: a contour of five points leaves three, and one of two leaves an empty list.
            // They run in the order of the path.
            model.GetEdgeContours()[id].assign(contour.begin() + 1, contour.end() - 1);
        }
        // Advances even when the edge got no contour, so the stations of the edges after it stay
        // right.
        distance += length;
    }
    return true;
}

void CPlanModelBuilder::CarryProfileData(CPlanModel& model, const ProfileKey& profile,
                                         const AcGePoint2dArray& line) const {
    CarryKind(m_abonents, profile, model.GetAbonents(), model, line);
    CarryKind(m_sources, profile, model.GetSources(), model, line);
    CarryKind(m_cameras, profile, model.GetCameras(), model, line);
    CarryKind(m_charPoints, profile, model.GetCharPoints(), model, line);
    CarryKind(m_compensators, profile, model.GetCompensators(), model, line);
    CarryKind(m_fixedSupports, profile, model.GetFixedSupports(), model, line);
    // The record type is spelled out because a lambda converts to the function pointer only when
    // the template argument is not deduced from it.
    CarryKind<IntersectInfo>(m_intersects, profile, model.GetIntersects(), model, line,
                             [](const IntersectInfo& object, IntersectInfo& record) {
                                 record.SetFactDistInLight(object.GetFactDistInLight());
                             });
    CarryKind(m_pumpPlants, profile, model.GetPumpPlants(), model, line);
    CarryKind<SLSupportInfo>(m_slSupports, profile, model.GetSLSupports(), model, line,
                             [](const SLSupportInfo& object, SLSupportInfo& record) {
                                 record.SetHeight(object.GetHeight());
                             });
    const auto valves = m_valves.find(profile);
    if (valves == m_valves.end()) return;
    // Valves are not matched to plan records as the other kinds are: each one is copied, placed on
    // the line and appended, so the caller has to empty the list before the first profile.
    for (const ProfValveInfo& valve : valves->second) {
        AcGePoint2d point;
        if (!model.GetPointAtStation(line, valve.GetProfPos().x, point)) continue;
        ProfValveInfo copy = valve;
        copy.SetPos(kest::cad::ToKest(point));
        copy.SetProfPos(CPoint2d(-1.0, valve.GetProfPos().y));
        model.GetValves().push_back(copy);
    }
}

bool CPlanModelBuilder::BuildGraph(CPlanModel& model) {
    if (!CollectObjects(model)) {
        ReportNoPlan(m_projectRead);
        return false;
    }
    // Each profile is walked once; the contours change no edge of the graph.
    const CPlanModel::ProfileStarts starts = model.GetProfileStarts();
    std::vector<std::vector<std::size_t>> paths(m_profiles.size());
    std::vector<bool> walked(m_profiles.size());
    VertexMarkWriter marks(model.GetVertexMarks());
    for (std::size_t i = 0; i < m_profiles.size(); ++i) {
        const auto& [drawing, handle] = m_profiles[i];
        walked[i] = model.GetProfilePath(starts, handle, paths[i]);
        // A profile that cannot be walked stops the build only if it has segments; without them it
        // is skipped here and in the pass below.
        if (!walked[i] && m_segments.contains(m_profiles[i])) {
            // A path that has its start and still fails is one that never ends: a ring.
            if (starts.contains(std::wstring(handle)))
                ReportProfileRing(ProfileName(m_profiles[i]), drawing, handle);
            else
                ReportProfileNotOnPlan(ProfileName(m_profiles[i]), drawing, handle,
                                       model.GetDrawingPath());
            return false;
        }
        if (walked[i] && !BuildProfileContours(model, m_profiles[i], paths[i], marks)) {
            ReportProfileOffPlan(ProfileName(m_profiles[i]), drawing, handle);
            return false;
        }
    }
    // Cleared once ahead of the pass, not per profile, since CarryProfileData appends for each.
    model.GetValves().clear();
    for (std::size_t i = 0; i < m_profiles.size(); ++i) {
        AcGePoint2dArray line;
        if (walked[i] && model.GetVertexPoints(paths[i], line))
            CarryProfileData(model, m_profiles[i], line);
    }
    for (const auto& [path, handles] : m_profileSources)
        for (const CString& handle : handles) model.AddProfileSource(path, handle);
    // Set last, so a build that fails above does not reach this state.
    model.SetState(CPlanModel::kGraph);
    return true;
}

}  // namespace wl
