/*
 * Lays a pipe route along a profile and cuts it into traces, each with its own copy of a segment.
 * The route starts as drawing points, from the caller or from the depth map, is converted once to
 * stations and marks, and is then edited in place. Pairs of neighbouring route points finally
 * become traces, which are appended to the shared state and never cleared.
 */
#include "warmline/profile-trace/arranger/NetArranger.h"

#include <cmath>
#include <iterator>
#include <set>
#include <utility>

#include "platform/base/interaction/MessageBox.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-trace/arranger/DepthMap.h"
#include "warmline/profile-trace/arranger/RouteEditor.h"
#include "warmline/profile-trace/arranger/SegmentFinder.h"

namespace wl::profile {

namespace {

constexpr double kSamePoint = 1e-6;
constexpr const wchar_t* kLayout = L"pipe-layout";

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// The vectors are filled once from the model and reworked here; the model and the profile are held
// by plain pointer and must outlive the arranger. Sources join the consumers, so both get the same
// approaches.
struct CForcingNetArranger::State {
    CPlanModel* model;
    CProfInfo* profile;
    double start = 0.0;
    double end;
    std::vector<AbonentInfo> connections;
    std::vector<OverfallInfo> drops;
    std::vector<CameraInfo> wells;
    std::vector<IntersectInfo> crossings;
    std::vector<CHeatMainSegment> segments;
    std::vector<std::shared_ptr<CProfTrace>> traces;
    AcGePoint2dArray route{0, 8};

    State(CPlanModel* planModel, CProfInfo* info)
        : model(planModel),
          profile(info),
          end(info->GetProfLength()),
          connections(planModel->GetAbonents()),
          drops(planModel->GetOverfalls()),
          wells(planModel->GetCameras()),
          crossings(planModel->GetIntersects()),
          segments(planModel->GetSegments()) {
        Append(connections, planModel->GetSources());
    }

    bool DefaultRoute();
    std::set<double> BreakStations() const;
    void SplitSegments(const std::set<double>& breaks);
    bool ConvertRoute();
    // The route (profile points) cut to [from, to], which becomes the stretch.
    void ClipRoute(double from, double to);
    void ConnectConsumers();
    void BypassIntersections();
    bool BuildTraces();
};

// Each pair of neighbouring keys gives one line at the first key's depth: keys 0, 50 and 100 with
// depths 1.2, 1.7 and 1.7 ask for 0 to 50 at -1.2 and 50 to 100 at -1.7. The points gather in a
// local array, so a failure leaves the route as it was.
bool CForcingNetArranger::State::DefaultRoute() {
    // The depth map adds these heights for segments in a channel, so they are refreshed first.
    for (CHeatMainSegment& segment : segments) model->UpdateChannelHeight(segment);
    DepthMap depths;
    BuildDepthMap(segments, drops, depths);
    AcGePoint2dArray points;
    for (auto key = depths.begin(); key != depths.end() && std::next(key) != depths.end(); ++key) {
        const double depth = key->second;
        geometry::polyline2d line;
        if (!profile->GetNetLine(line, key->first, std::next(key)->first, depth > 0, -depth))
            return false;
        AcGePoint2dArray linePoints;
        line.getPoints(linePoints);
        points.append(linePoints);
    }
    route = points;
    return true;
}

// Wells are held to the stretch as the caller set it, so this has to run before the route is
// converted; segment ends are taken unfiltered.
std::set<double> CForcingNetArranger::State::BreakStations() const {
    std::set<double> breaks;
    for (const CameraInfo& well : wells) {
        const double x = well.GetProfPos().x;
        if (x >= start && x <= end) breaks.insert(x);
    }
    for (const CHeatMainSegment& segment : segments) {
        breaks.insert(segment.GetProfStart().x);
        breaks.insert(segment.GetProfEnd().x);
    }
    return breaks;
}

void CForcingNetArranger::State::SplitSegments(const std::set<double>& breaks) {
    std::vector<CHeatMainSegment> pieces;
    pieces.reserve(segments.size() + breaks.size());
    for (CHeatMainSegment& segment : segments) {
        if (segment.GetProfStart().x > segment.GetProfEnd().x)
            std::swap(segment.GetProfStart4M(), segment.GetProfEnd4M());
        // Cut at each break strictly inside it, each piece a copy with its own ends.
        const double end = segment.GetProfEnd().x;
        // Breaks at the segment's own ends are passed over, so no piece is empty: 0 to 100 with
        // breaks 0, 30, 60 and 100 gives 0 to 30, 30 to 60 and 60 to 100.
        for (auto cut = breaks.upper_bound(segment.GetProfStart().x);
             cut != breaks.end() && *cut < end; ++cut) {
            CHeatMainSegment rest = segment;
            segment.GetProfEnd4M() = kest::geometry::CPoint2d(*cut, 0.0);
            rest.GetProfStart4M() = kest::geometry::CPoint2d(*cut, 0.0);
            pieces.push_back(std::move(segment));
            segment = std::move(rest);
        }
        pieces.push_back(std::move(segment));
    }
    segments = std::move(pieces);
    // Here `end` is the stretch's end again, not the segment's. A piece reaching out of the
    // stretch by more than 1e-6 goes whole, even if part of it lies inside.
    std::erase_if(segments, [this](const CHeatMainSegment& segment) {
        return start - segment.GetProfStart().x > kSamePoint ||
               segment.GetProfEnd().x - end > kSamePoint;
    });
}

// Conversion has set the stretch to the whole route, so it is narrowed again here. Both boundary
// points go in before the outside is removed.
void CForcingNetArranger::State::ClipRoute(double from, double to) {
    RouteEditor edits(route);
    edits.SetPoint(from);
    edits.SetPoint(to);
    edits.RemoveOutside(from, to);
    start = from;
    end = to;
}

// Expects drawing points, so it must run only once per route. It works in place: on false the
// points before the rejected one are already converted, and both callers stop there.
bool CForcingNetArranger::State::ConvertRoute() {
    std::set<double> stations;
    for (int i = 0; i < route.length(); ++i) {
        if (!profile->IsPointInProf(route[i])) {
            AfxMessageBox(L"Указаны точки за пределами профиля!", MB_OK);
            return false;
        }
        double x = profile->GetProfOrdinate(route[i]);
        if (std::abs(x) < kSamePoint) x = 0.0;
        route[i] = AcGePoint2d(x, profile->GetProfMark(route[i]));
        stations.insert(x);
    }
    // The points need not be in station order; an empty route leaves the stretch alone.
    if (!stations.empty()) {
        start = *stations.begin();
        end = *stations.rbegin();
    }
    return true;
}

void CForcingNetArranger::State::ConnectConsumers() {
    const double reach = OptionValue<double>(kLayout, L"abonent-well-offset");
    const double slope = OptionValue<double>(kLayout, L"abonent-well-incline");
    std::set<double> wellStations;
    for (const CameraInfo& well : wells) wellStations.insert(well.GetProfPos().x);
    RouteEditor edits(route);
    for (const AbonentInfo& connection : connections) {
        const double e = connection.GetProfPos().x;
        double m = connection.GetProfPos().y - connection.CalcDepth();
        // With a connection at 100, its mark 50, a reach of 10, a slope of 0.02 and wells at 94
        // and 115, the approach runs from the well at 94 (mark 49.88) to 110 (mark 49.8), the
        // second well being out of reach. A well at the connection's own station counts for
        // neither side.
        auto near = wellStations.lower_bound(e);
        double f = e - reach;
        if (near != wellStations.begin() && *std::prev(near) > e - reach) f = *std::prev(near);
        double fMark = m - std::abs(f - e) * slope;
        if (route.length() >= 2) {
            edits.SetPoint(f, &fMark);
            edits.SetPoint(e, &m);
            edits.RemoveInside(f, e);
        }
        auto far = wellStations.upper_bound(e);
        const double l = far != wellStations.end() && *far < e + reach ? *far : e + reach;
        double lMark = m - std::abs(l - e) * slope;
        if (route.length() >= 2) {
            edits.SetPoint(e, &m);
            edits.SetPoint(l, &lMark);
            edits.RemoveInside(e, l);
        }
    }
}

void CForcingNetArranger::State::BypassIntersections() {
    const geometry::polyline2d line(route);
    const double minCover = OptionValue<double>(kLayout, L"min-depth");
    RouteEditor edits(route);
    for (const IntersectInfo& crossing : crossings) {
        const kest::geometry::CPoint2d& at = crossing.GetProfPos();
        // Half the diameter, divided by 1000, comes on top of the clearance: 500 and 0.2 give
        // 0.45.
        const double r = crossing.GetMinDistanceInLight() + crossing.GetDiameter() / 2000.0;
        const AcGePoint2d above(at.x, at.y + r), below(at.x, at.y - r);
        AcGePoint2dArray vertical, hits;
        vertical.append(above);
        vertical.append(below);
        if (!line.intersectWith(geometry::polyline2d(vertical), hits) || hits.isEmpty()) continue;
        const AcGePoint2d p = hits[0];
        AcGePoint2d ground;
        if (!profile->GetProfEarthPoint(p.x, ground)) continue;
        const double g = profile->GetProfMark(ground);
        // Passing below is the default; above needs both enough cover and the shorter way. For a
        // crossing at 10 with r 0.45, a hit at 10.2 and a minimum cover of 1, ground at 12 gives
        // 10.45 and ground at 11.2 gives 9.55.
        double mark = below.y;
        if (g - above.y > minCover && above.distanceTo(p) < below.distanceTo(p)) mark = above.y;
        edits.SetPoint(p.x, &mark);
    }
}

// The middle of a pair picks the segment: where segments meet at 45, a pair from 40 to 60 takes
// the one after the joint. A false return keeps the traces made so far.
bool CForcingNetArranger::State::BuildTraces() {
    if (route.length() < 2) return false;
    const SegmentFinder finder(segments);
    for (int i = 0; i + 1 < route.length(); ++i) {
        AcGePoint2d a = route[i], b = route[i + 1];
        if (a.distanceTo(b) < kSamePoint) continue;
        // Traces run towards higher stations; a vertical step, with equal stations, keeps the
        // order of the route.
        if (a.x > b.x) std::swap(a, b);
        // A step at a stretch's end stands at a station read back from the plan.
        const CHeatMainSegment* found = finder.Near((a.x + b.x) / 2, kSamePoint);
        if (found == nullptr) return false;
        CHeatMainSegment piece = *found;
        piece.GetProfStart4M() = kest::geometry::CPoint2d(a.x, a.y);
        piece.GetProfEnd4M() = kest::geometry::CPoint2d(b.x, b.y);
        traces.push_back(std::make_shared<CProfTrace>(piece, true));
    }
    return true;
}

CForcingNetArranger::CForcingNetArranger(CPlanModel* model, CProfInfo* profile)
    : m_state(std::make_unique<State>(model, profile)) {}

CForcingNetArranger::~CForcingNetArranger() = default;

double CForcingNetArranger::SetRange(double start, double end) {
    if (start > end) return start;
    const double length = m_state->profile->GetProfLength();
    // Ends on or past the profile's own are ignored. The new start goes in first because the end
    // is checked against it.
    if (start > 0.0 && start < length) m_state->start = start;
    if (end > m_state->start && end < length) m_state->end = end;
    return end <= m_state->start ? end : length;
}

void CForcingNetArranger::GetRange(double& start, double& end) const {
    start = m_state->start;
    end = m_state->end;
}

void CForcingNetArranger::SetPoints(const AcGePoint2dArray& points) { m_state->route = points; }

bool CForcingNetArranger::Arrange() {
    State& state = *m_state;
    const bool byRules = state.route.isEmpty();
    if (byRules && !state.DefaultRoute()) return false;
    const std::set<double> breaks = state.BreakStations();
    // Kept aside because conversion overwrites the stretch.
    const double start = state.start, end = state.end;
    // The segments are cut at the stretch's ends too, so that the parts inside it stay.
    std::set<double> cuts = breaks;
    cuts.insert({start, end});
    state.SplitSegments(cuts);
    if (!state.ConvertRoute()) return false;
    // The rules lay the whole profile; only the stretch asked for is kept.
    if (byRules) state.ClipRoute(start, end);
    state.ConnectConsumers();
    RouteEditor edits(state.route);
    // With a point at every break, no pair of neighbours spans a joint, so the middle of a trace
    // finds the segment it belongs to.
    for (auto station = breaks.rbegin(); station != breaks.rend(); ++station)
        edits.SetPoint(*station);
    if (OptionValue<bool>(kLayout, L"consider-intersect")) state.BypassIntersections();
    return state.BuildTraces();
}

bool CForcingNetArranger::SetForcedPoints(const AcGePoint2dArray& points) {
    m_state->route = points;
    return m_state->ConvertRoute() && m_state->BuildTraces();
}

std::vector<std::shared_ptr<CProfTrace>>& CForcingNetArranger::GetArrangedTraces() {
    for (const auto& trace : m_state->traces)
        m_state->model->UpdateChannelHeight(*trace->GetSegment());
    return m_state->traces;
}

// Sees whole segments before Arrange and cut pieces after it. Arrange rebuilds the list, so a
// pointer taken earlier must not be used past it.
CHeatMainSegment* CForcingNetArranger::FindSegmentAt(double station) {
    return SegmentFinder(m_state->segments).At(station);
}

const AcGePoint2dArray& CForcingNetArranger::GetRoute() const { return m_state->route; }

}  // namespace wl::profile
