/*
 * Chooses and places the fittings where two or three edges meet. TraceNode turns each edge into a
 * branch, hands them to ThreeWay for a tee or a general joint unit, or to TwoWay for a bend, a
 * reducer or an existing compensator, and then writes the shortened pipe ends back to the edges.
 * Devices are picked from catalogue rows through the system rules, or built from the pipe sizes
 * when no rules exist or the last rule finds no row. Placing a device adds a record to the vertex
 * and moves the branches by the room it takes, so later steps build on positions left by earlier
 * ones.
 */
#include "bom/fitting/NodeTracer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/devices/commands/DevicesDrawer.h"
#include "bom/fitting/FittingSupport.h"
#include "bom/fitting/NodeBranch.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "common/text/MathDefs.h"
#include "common/text/NumberText.h"
#include "platform/ed/CommandLine.h"
#include "platform/ge/Matrix3d.h"

namespace tracing {

namespace {

using K = DevicesKeyWords;

constexpr double kPi = std::numbers::pi;
const CString kTeeKind = L"tee";
const CString kBendKind = L"branch";
const CString kReducerKind = L"trans";
const CString kAngleKey = L"A";
const CString kGapKey = L"K";
const CString kGapMark = L"Э";
const CString kNoGapMark = L"К";

CString Number(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

// Tries each rule of the list not ignored, in order, until one succeeds; rules naming another
// device are told and skipped.
template <class Try>
bool TryRules(const DeviceRules& rules, const CString& deviceName, Try attempt) {
    // The attempt is also told whether the rule stands at the end of the list, which is where the
    // pickers may build a device from pipe sizes instead of leaving the choice to a further rule.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const DeviceRule& rule = rules[i];
        if (rule.m_ignore) continue;
        if (rule.m_name != deviceName) {
            acutPrintf(L"\nНе известное изделие: %s", rule.m_name.GetString());
        } else if (attempt(rule, i + 1 == rules.size())) {
            return true;
        }
    }
    return false;
}

void NamePoint(PointDevice& record, const CAbstructDevice& device) {
    record.name = device.GetName();
    Identify(device, record);
}

double Angle(const AcGeVector3d& a, const AcGeVector3d& b) {
    // Rounding can take the product of two unit vectors slightly past 1, for which the arc cosine
    // is not a number, hence the clamp. The result is in radians.
    return std::acos(std::clamp(a.dotProduct(b), -1.0, 1.0));
}

// The bend's angle in degrees, snapped to the standard ones near it.
double BendAngle(const NodeBranch& p, const NodeBranch& q) {
    // The absolute value folds the angle into 0 to 90 degrees, so two pipes running straight
    // through the node give 0. An angle of 43.9 then snaps to 45, while 50 is too far from any
    // standard one and stays.
    const double a = cmnMathDefs::radiandToDegrees(std::acos(
        std::abs(std::clamp(p.LineDirection().dotProduct(q.LineDirection()), -1.0, 1.0))));
    if (std::abs(a - 90) < 2 || std::abs(a - 270) < 1) return 90;
    for (const double standard : {60.0, 45.0, 30.0}) {
        if (std::abs(a - standard) < 2) return standard;
    }
    return a;
}

// A bend is made only for a turn of 0.45° or more.
bool NeedsBend(double degrees) { return degrees * 60 - 27 >= kFittingTolerance; }

}  // namespace

// What the steps for one node share: the vertex that receives the records, the node's position at
// the height of its pipe mark, and the drawing units per metre.
struct CNodeTracer::Node {
    CNetVertex& vertex;
    AcGePoint3d point;
    double scale;
};

// The collinear and perpendicular limits are angles in radians, while the coplanar limit bounds a
// product of three unit vectors. The rules, catalogue and graph are kept by reference and must
// outlive the tracer.
CNodeTracer::CNodeTracer(const CSystemRulesHolder& rules, const CCatalogue& catalogue,
                         CTracingGraph& graph, double equalPoint, double equalVector,
                         double collinearAngle, double coplanarLimit, double perpendicularAngle,
                         double scale)
    : m_rules(rules),
      m_catalogue(catalogue),
      m_graph(graph),
      m_collinearAngle(collinearAngle),
      m_coplanarLimit(coplanarLimit),
      m_perpendicularAngle(perpendicularAngle),
      m_scale(scale) {
    m_tolerance.setEqualPoint(equalPoint);
    m_tolerance.setEqualVector(equalVector);
}

// Although const, this changes the vertex and the pipe ends of the edges held by the graph. It
// fails for no edges, for more than three, and for an edge index the graph does not hold.
bool CNodeTracer::TraceNode(CTracingGraph::Index key, CNetVertex& vertex) const {
    if (!vertex.NeedTracing()) return true;
    std::vector<CTracingGraph::Index> edges;
    if (!m_graph.GetIncedentEdges(key, edges)) {
        acutPrintf(L"\nУзел без подключений %s в точке - %.2f %.2f", vertex.GetName().GetString(),
                   vertex.GetPos().x, vertex.GetPos().y);
        return false;
    }
    if (edges.empty() || edges.size() > 3) {
        acutPrintf(L"\nВ узле %s %d подключений. Трассировка не выполнена.",
                   vertex.GetName().GetString(), static_cast<int>(edges.size()));
        return false;
    }
    double scale = m_scale;
    // Without a scale of its own the tracer takes the one given by the first edge, and uses it for
    // the whole node.
    if (scale < kFittingTolerance) {
        const CNetEdge* const first = m_graph.GetEdge(edges.front());
        scale = first != nullptr ? EdgeScale(*first) : 0.0;
    }
    Node node{vertex, AcGePoint3d(vertex.GetPos().x, vertex.GetPos().y, vertex.GetPipeMark()),
              scale};
    std::vector<CNetEdge*> meeting;
    for (const CTracingGraph::Index index : edges) {
        const auto found = m_graph.GetEdgesMap4M().find(index);
        if (found == m_graph.GetEdgesMap4M().end()) return false;
        meeting.push_back(&found->second);
    }
    // A pipe that simply ends here needs no fitting, and its pipe end is left as it is.
    if (meeting.size() == 1) return true;
    std::vector<NodeBranch> branches;
    for (CNetEdge* edge : meeting) branches.emplace_back(*edge, node.point, m_tolerance);
    bool result = true;
    if (meeting.size() == 3) {
        ThreeWay(node, branches[0], branches[1], branches[2]);
    } else {
        result = TwoWay(node, branches[0], branches[1], *meeting[0], *meeting[1]);
    }
    // Runs whether or not a fitting was placed. A branch that was not moved puts its pipe end on
    // the node's plan position, at the height of its near end.
    for (std::size_t i = 0; i < meeting.size(); ++i) branches[i].PullBack(*meeting[i]);
    return result;
}

// Chooses a tee only when the three pipes lie in one plane, two of them run in line and the third
// stands at a right angle; everything else gets a joint unit. The pair in line is passed to Tee
// first and the side branch last. With directions (1,0,0), (0,1,0) and (-1,0,0) the first and
// third form the run and the second is the branch.
void CNodeTracer::ThreeWay(Node& node, NodeBranch& f, NodeBranch& g, NodeBranch& h) const {
    const bool coplanar =
        std::abs(h.LineDirection().dotProduct(f.LineDirection().crossProduct(g.LineDirection()))) -
            m_coplanarLimit <
        kFittingTolerance;
    const auto inLine = [this](const NodeBranch& x, const NodeBranch& y) {
        const double angle = Angle(x.BranchDirection(), y.BranchDirection());
        // Accepts directions that are nearly opposite, and also nearly equal ones.
        return angle - (kPi - m_collinearAngle) > kFittingTolerance ||
               angle < m_collinearAngle + kFittingTolerance;
    };
    const auto atRight = [this](const NodeBranch& x, const NodeBranch& y) {
        const double angle = Angle(x.BranchDirection(), y.BranchDirection());
        return angle > kPi / 2 - m_perpendicularAngle && angle < kPi / 2 + m_perpendicularAngle;
    };
    if (!coplanar) {
        NodeUnit(node, f, g, h);
    } else if (inLine(f, g) && atRight(f, h)) {
        Tee(node, f, g, h);
    } else if (inLine(g, h) && atRight(g, f)) {
        Tee(node, g, h, f);
    } else if (inLine(f, h) && atRight(f, g)) {
        Tee(node, f, h, g);
    } else {
        NodeUnit(node, f, g, h);
    }
}

// The rules are looked up by the standard of the first run pipe. Without any, the tee is built
// from the pipe sizes at once; otherwise the first rule that yields a tee places it and ends the
// search.
void CNodeTracer::Tee(Node& node, NodeBranch& x, NodeBranch& y, NodeBranch& z) const {
    if (x.device == nullptr) return;
    const DeviceRules& rules = m_rules.GetDevRules(x.device->GetGOST(), kTeeKind);
    if (rules.empty()) {
        TeeInfo tee;
        PickTee(tee, x, y, z, nullptr, false);
        PlaceThreeWay(node, tee, x, y, z);
        return;
    }
    TryRules(rules, TeeInfo::s_DevName, [&](const DeviceRule& rule, bool last) {
        TeeInfo tee;
        if (!PickTee(tee, x, y, z, &rule, last)) return false;
        PlaceThreeWay(node, tee, x, y, z);
        return true;
    });
}

// Takes the larger of the two run pipes as the main one and checks catalogue rows against its
// parameters, after these were handed to CompleteInfoMap with the branch's. The rows of all tables
// of the rule's documents are tried, not only those of one standard.
bool CNodeTracer::PickTee(TeeInfo& tee, const NodeBranch& x, const NodeBranch& y,
                          const NodeBranch& z, const DeviceRule* rule, bool last) const {
    if (x.device == nullptr || y.device == nullptr || z.device == nullptr) return false;
    const NodeBranch& main = x.D() > y.D() ? x : y;
    ParamMap mainParams;
    ParamMap branchParams;
    main.device->GetInfoMap(mainParams);
    z.device->GetInfoMap(branchParams);
    if (rule != nullptr) {
        const spec::Docs& docs = RuleDocs(*rule);
        CSystemRulesHolder::CompleteInfoMap(branchParams, *rule, mainParams);
        bool taken = false;
        if (WalkRows(docs, nullptr, [&](const ParamMap& row) {
                if (!rule->CheckTracing(row, mainParams)) return false;
                taken = tee.SetInfoMap(row);
                return true;
            })) {
            // A row that passed the rule settles it: if the tee does not accept the row's values,
            // this rule fails, and no tee is built from sizes even at the end of the list.
            return taken;
        }
    }
    if (rule != nullptr && !last) return false;
    // For a 108 mm main pipe and a 57 mm branch the tee is created with 114 and 63, both tenths
    // being 11.4 and both lengths 171.
    const double dm = main.D() + 6;
    const double db = z.D() + 6;
    return tee.Create(dm, db, dm / 10, dm / 10, dm * 1.5, dm * 1.5, main.DN(), z.DN());
}

// Sizes the unit by the pipe with the greatest external diameter. All three branches must stand
// for real pipes, otherwise nothing is placed. A 108 mm pipe with a 4 mm wall gives 118, 9 and a
// side of 177.
void CNodeTracer::NodeUnit(Node& node, NodeBranch& f, NodeBranch& g, NodeBranch& h) const {
    const PipeInfo* largest = nullptr;
    for (const NodeBranch* branch : {&f, &g, &h}) {
        const auto* pipe = dynamic_cast<const PipeInfo*>(branch->device);
        if (pipe == nullptr) return;
        if (largest == nullptr || pipe->GetExternalDiam() > largest->GetExternalDiam()) {
            largest = pipe;
        }
    }
    const PipeInfo& pipe = *largest;
    PolyConnectDevice unit;
    unit.Create(pipe.GetExternalDiam() + 10, pipe.GetThickness() + 5,
                (pipe.GetExternalDiam() + 10) * 1.5, pipe.GetDN());
    PlaceThreeWay(node, unit, f, g, h);
}

// Moves the first two branches out by the device's base side and the third by its connecting side,
// converted from millimetres to drawing units. The third argument is therefore the side branch of
// a tee, and swapping arguments changes both the spacing and the recorded points.
void CNodeTracer::PlaceThreeWay(Node& node, CAbstructDevice& device, NodeBranch& a, NodeBranch& b,
                                NodeBranch& c) const {
    PointDevice record;
    NamePoint(record, device);
    // Copied before the moves, because the record needs the original node point as well as the
    // three shifted ones.
    const AcGePoint3d n = a.nodePoint;
    const double base = device.GetParamDouble(K::s_BaseSide) / 1000 * node.scale;
    const double connect = device.GetParamDouble(K::s_ConnectSide) / 1000 * node.scale;
    a.Move(a.BranchDirection() * base);
    b.Move(b.BranchDirection() * base);
    c.Move(c.BranchDirection() * connect);
    record.pos = a.nodePoint;
    record.points[L"D1"] = n;
    record.points[L"D2"] = c.nodePoint;
    record.points[L"D3"] = b.nodePoint;
    // A joint unit has no fixed shape, so its branch directions and sizes go into its parameters.
    // This has to follow the placing of the points, from which the device's own axes are derived.
    if (device.GetName() == PolyConnectDevice::s_DevName) {
        AcGeMatrix3d matrix;
        CDevicesDrawer::GetDevMatrix(record.pos, record.points, matrix);
        AcGePoint3d origin;
        AcGeVector3d axes[3];
        matrix.getCoordSystem(origin, axes[0], axes[1], axes[2]);
        ParamMap params;
        device.GetInfoMap(params);
        const AcGePoint3d& d1 = record.points[L"D1"];
        const std::pair<const wchar_t*, AcGePoint3d> towards[] = {
            {L"d1", record.pos}, {L"d2", record.points[L"D2"]}, {L"d3", record.points[L"D3"]}};
        for (const auto& [prefix, point] : towards) {
            const AcGeVector3d v = point - d1;
            // Projects each direction onto the device's axes and normalises it, so the stored
            // components do not depend on how the node is turned in the drawing.
            const AcGeVector3d local =
                AcGeVector3d(v.dotProduct(axes[0]), v.dotProduct(axes[1]), v.dotProduct(axes[2]))
                    .normal();
            const wchar_t* const suffixes[] = {L"x", L"y", L"z"};
            for (unsigned i = 0; i < 3; ++i) {
                params[CString(prefix) + suffixes[i]] = Number(local[i], 4);
            }
        }
        // The numbers follow the recorded points, not the argument order: 1 is the insertion
        // point, 2 the side branch and 3 the second branch, in step with the d1, d2 and d3
        // directions above.
        const std::pair<const wchar_t*, const NodeBranch*> sized[] = {
            {L"1", &a}, {L"2", &c}, {L"3", &b}};
        for (const auto& [number, branch] : sized) {
            const auto* pipe = dynamic_cast<const PipeInfo*>(branch->device);
            if (pipe == nullptr) continue;
            params[CString(L"D") + number] = Number(pipe->GetExternalDiam() + 10, 0);
            params[CString(L"T") + number] = Number(pipe->GetThickness() + 5, 0);
        }
        device.SetInfoMap(params);
        // Read back after the update, so the record holds the parameters as the device gives them,
        // in place of any stored when it was named.
        device.GetInfoMap(record.params);
    }
    node.vertex.AddPointDevice(record);
}

// Pipes in line get a reducer if their diameters differ and nothing if they match, except that a
// compensator already on the vertex is fitted between them. Pipes at an angle get a bend sized for
// the smaller pipe, followed by a reducer towards the larger one.
bool CNodeTracer::TwoWay(Node& node, NodeBranch& p, NodeBranch& q, const CNetEdge& e1,
                         const CNetEdge& e2) const {
    const AcGePoint3d ends1[] = {e1.GetPipeStart(), e1.GetPipeEnd()};
    const AcGePoint3d ends2[] = {e2.GetPipeStart(), e2.GetPipeEnd()};
    bool meet = false;
    double nearest = 0;
    bool first = true;
    for (const AcGePoint3d& a : ends1) {
        for (const AcGePoint3d& b : ends2) {
            meet = meet || a.isEqualTo(b);
            nearest = first ? a.distanceTo(b) : std::min(nearest, a.distanceTo(b));
            first = false;
        }
    }
    // The gap in millimetres.
    const double gap = meet ? 0.0 : nearest / node.scale * 1000;
    const bool turning =
        !p.LineDirection().crossProduct(q.LineDirection()).isZeroLength(m_tolerance);
    if (!turning) {
        if (std::abs(p.D() - q.D()) > kFittingTolerance) return Reducer(node, p, q, gap);
        PointDevice* const compensator = node.vertex.EditDevice(SCompensatorInfo::s_DevName);
        INewDeviceNotify* const sink = GetNewDeviceNotify();
        if (compensator == nullptr || sink == nullptr) return true;
        SCompensatorInfo info;
        if (!sink->GetDevice(compensator->key, &info)) return true;
        NodeBranch pStand(info, node.point, p);
        NodeBranch qStand(info, node.point, q);
        // The existing record is updated in place, so no further device is added to the vertex.
        BendGeometry(node, info.GetParamDouble(K::s_L), p, pStand, q, qStand, *compensator);
        return true;
    }
    const NodeBranch& smaller = q.D() < p.D() ? q : p;
    NodeBranch pStand(*smaller.device, node.point, p);
    NodeBranch qStand(*smaller.device, node.point, q);
    bool result = Bend(node, p, pStand, q, qStand);
    if (std::abs(pStand.D() - p.D()) > kFittingTolerance) result = Reducer(node, pStand, p, gap);
    if (std::abs(qStand.D() - q.D()) > kFittingTolerance) result = Reducer(node, qStand, q, gap);
    return result;
}

bool CNodeTracer::Bend(Node& node, NodeBranch& p, NodeBranch& pStand, NodeBranch& q,
                       NodeBranch& qStand) const {
    if (p.device == nullptr) return false;
    // A break too slight for a bend needs none, which is no failure of the node.
    const double angle = BendAngle(p, q);
    if (!NeedsBend(angle)) return true;
    const DeviceRules& rules = m_rules.GetDevRules(p.device->GetGOST(), kBendKind);
    if (rules.empty()) {
        acutPrintf(L"\nНе удалось найти правила подбора отводов для сети с трубой по %s",
                   p.device->GetGOST().GetString());
        return PlaceBend(node, angle, p, pStand, q, qStand, nullptr, false);
    }
    TryRules(rules, BranchInfo::s_DevName, [&](const DeviceRule& rule, bool last) {
        return PlaceBend(node, angle, p, pStand, q, qStand, &rule, last);
    });
    return true;
}

// Nothing is moved or recorded until a bend has been picked, so a rule that fails leaves the
// branches as they were for the next one.
bool CNodeTracer::PlaceBend(Node& node, double angle, NodeBranch& p, NodeBranch& pStand,
                            NodeBranch& q, NodeBranch& qStand, const DeviceRule* rule,
                            bool last) const {
    BranchInfo bend;
    if (!PickBend(bend, angle, p, q, rule, last)) return false;
    PointDevice record;
    NamePoint(record, bend);
    BendGeometry(node, bend.GetParamDouble(K::s_L), p, pStand, q, qStand, record);
    node.vertex.AddPointDevice(record);
    return true;
}

bool CNodeTracer::PickBend(BranchInfo& bend, double angle, const NodeBranch& p, const NodeBranch& q,
                           const DeviceRule* rule, bool last) const {
    if (p.device == nullptr || q.device == nullptr) return false;
    const bool pLarger = p.D() > q.D();
    const NodeBranch& larger = pLarger ? p : q;
    const NodeBranch& smaller = pLarger ? q : p;
    ParamMap largerParams;
    ParamMap smallerParams;
    larger.device->GetInfoMap(largerParams);
    smaller.device->GetInfoMap(smallerParams);
    // The turn is not a property of either pipe, so it is added here, before CompleteInfoMap, for
    // the rules to work with. Rows are then checked against the smaller pipe's parameters.
    largerParams[kAngleKey] = Number(angle, 6);
    if (rule != nullptr) {
        const spec::Docs& docs = RuleDocs(*rule);
        CSystemRulesHolder::CompleteInfoMap(largerParams, *rule, smallerParams);
        bool taken = false;
        if (WalkRows(docs, &rule->m_gost, [&](const ParamMap& row) {
                if (!rule->CheckTracing(row, smallerParams)) return false;
                taken = bend.SetInfoMap(row);
                return true;
            })) {
            return taken;
        }
        if (!last) return false;
    }
    // With no rule, or after the last one found no row, a bend is built from the smaller pipe: 57
    // mm with a 3.5 mm wall gives 63, 6.5 and 63 at the measured angle.
    bend.Create(smaller.D() + 6, smaller.T() + 3, smaller.D() + 6, angle, smaller.DN());
    return true;
}

// Moves both pipes away from the node by the device's length and records where they now meet it.
// The near end of the smaller pipe is the corner, or that of the first pipe when they are equal.
// With a 100 mm length at 1000 units per metre, the corner at (0,0) and pipes along x and y, the
// outlets are (100,0) and (0,100).
void CNodeTracer::BendGeometry(Node& node, double length, NodeBranch& p, NodeBranch& pStand,
                               NodeBranch& q, NodeBranch& qStand, PointDevice& device) const {
    const double ls = length / 1000 * node.scale;
    const bool qLeads = q.D() < p.D();
    const AcGePoint3d d1 = (qLeads ? q : p).nearEnd;
    const AcGeVector3d pStep = p.BranchDirection() * ls;
    const AcGeVector3d qStep = q.BranchDirection() * ls;
    pStand.nodePoint = pStand.nearEnd = d1 + pStep;
    qStand.nodePoint = qStand.nearEnd = d1 + qStep;
    p.Move(pStep);
    q.Move(qStep);
    device.points[L"D1"] = d1;
    device.pos = (qLeads ? qStand : pStand).nodePoint;
    device.points[L"D2"] = (qLeads ? pStand : qStand).nodePoint;
}

bool CNodeTracer::Reducer(Node& node, NodeBranch& x, NodeBranch& y, double gap) const {
    if (x.device == nullptr || y.device == nullptr) return false;
    const DeviceRules& rules = m_rules.GetDevRules(x.device->GetGOST(), kReducerKind);
    if (rules.empty()) return PlaceReducer(node, x, y, gap, nullptr, false);
    return TryRules(rules, AdapterInfo::s_DevName, [&](const DeviceRule& rule, bool last) {
        return PlaceReducer(node, x, y, gap, &rule, last);
    });
}

bool CNodeTracer::PlaceReducer(Node& node, NodeBranch& x, NodeBranch& y, double gap,
                               const DeviceRule* rule, bool last) const {
    AdapterInfo reducer;
    if (!PickReducer(reducer, x, y, gap, rule, last)) return false;
    PointDevice record;
    NamePoint(record, reducer);
    NodeBranch& l = x.D() > y.D() ? x : y;
    const NodeBranch& m = &l == &x ? y : x;
    const double ls = reducer.GetParamDouble(K::s_L) / 1000 * node.scale;
    const AcGeVector3d direction = l.BranchDirection();
    // The middle of the reducer, taken before the larger pipe is moved, since the move shifts the
    // near end it is measured from.
    const AcGePoint3d centre = l.nearEnd + direction * (ls / 2);
    // 1 for a vertical branch and 0 for a horizontal one. On a riser the distance between the two
    // near ends is thus added to the reducer's length, while a horizontal pipe moves by that
    // length alone: 200 mm at 1000 units per metre is 200 units.
    const double rise = std::abs(std::cos(Angle(direction, AcGeVector3d::kZAxis)));
    l.Move(direction * (ls + rise * l.nearEnd.distanceTo(m.nearEnd)));
    record.points[L"D1"] = centre;
    record.pos = l.nearEnd;
    record.points[L"D2"] = m.nearEnd;
    node.vertex.AddPointDevice(record);
    return true;
}

// Stricter than the other pickers: a row must pass the rule, be accepted by the reducer and have
// an axis displacement equal to the gap. A row failing any of these does not end the search.
bool CNodeTracer::PickReducer(AdapterInfo& reducer, const NodeBranch& x, const NodeBranch& y,
                              double gap, const DeviceRule* rule, bool last) const {
    const bool xLarger = x.D() > y.D();
    const NodeBranch& larger = xLarger ? x : y;
    const NodeBranch& smaller = xLarger ? y : x;
    if (rule != nullptr) {
        ParamMap largerParams;
        ParamMap smallerParams;
        larger.device->GetInfoMap(largerParams);
        smaller.device->GetInfoMap(smallerParams);
        const spec::Docs& docs = RuleDocs(*rule);
        // Tells the rule whether the pipe axes are offset; it has to be set before CompleteInfoMap
        // receives these parameters.
        smallerParams[kGapKey] = gap > kFittingTolerance ? kGapMark : kNoGapMark;
        CSystemRulesHolder::CompleteInfoMap(smallerParams, *rule, largerParams);
        if (WalkRows(docs, nullptr, [&](const ParamMap& row) {
                return rule->CheckTracing(row, largerParams) && reducer.SetInfoMap(row) &&
                       std::abs(reducer.GetAxisDisplacemint() - gap) < kFittingTolerance;
            })) {
            return true;
        }
        if (!last) return false;
    }
    // Built from sizes, the reducer keeps the exact gap. Diameters of 108 and 57 give 111 and 60,
    // their tenths 11.1 and 6, and a length of 166.5.
    const double dmax = std::max(x.D(), y.D()) + 3;
    const double dmin = std::min(x.D(), y.D()) + 3;
    reducer.Create(dmax, dmax / 10, dmin, dmin / 10, dmax * 1.5, gap, std::max(x.DN(), y.DN()),
                   std::min(x.DN(), y.DN()));
    return true;
}

// An empty catalogue is reported but still returned: the walk over it finds no row, so the last
// rule goes on to build the device from sizes.
const spec::Docs& CNodeTracer::RuleDocs(const DeviceRule& rule) const {
    const spec::Docs& docs = m_catalogue.GetDocs(rule.m_name);
    if (docs.empty()) {
        acutPrintf(L"\nНе удалось найти каталог изделий по %s", rule.m_name.GetString());
    }
    return docs;
}

}  // namespace tracing
