/*
 * Fits out one section edge: TraceEdge takes the line rules of the pipe's standard, cuts the pipe
 * into pieces, puts couplings or flanges at the piece ends, adds insulation, then goes through the
 * casings and supports laid on the edge. Casings pass through the same rules as the pipe, with
 * their own parameters, length and ends. Everything is appended to the edge, and the joints are
 * read back from the line devices already stored there, so the order of the steps affects the
 * result. The catalogue, rules and scale are only read.
 */
#include "bom/fitting/LineTracer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/fitting/FittingSupport.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "common/text/NumberText.h"
#include "platform/ed/CommandLine.h"

namespace tracing {

namespace {

using K = DevicesKeyWords;

const CString kLineKind = L"line";
const CString kPieceKey = L"Труба";
const CString kPieceValue = L"Ребра";
const CString kPlugName = L"Заглушка";

// By the triangle equality, a point on the segment splits its length exactly. With a at 0, b at 10
// and x at 12 the difference is 10 - 12 - 2 = -4, so x is outside.
bool LiesOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& x) {
    return std::abs(a.distanceTo(b) - a.distanceTo(x) - b.distanceTo(x)) < kFittingTolerance;
}

// The unit direction from a to b scaled to the length; zero for coinciding points.
AcGeVector3d Along(const AcGePoint3d& a, const AcGePoint3d& b, double length) {
    // A direction shorter than the tolerance returns a zero vector, which avoids dividing by a
    // size near zero; callers then get a step or half length of nothing.
    const AcGeVector3d direction = b - a;
    const double size = direction.length();
    return size < kFittingTolerance ? AcGeVector3d() : direction * (length / size);
}

// Tells PlaceAtJoints which catalogue device to fill and how to store it. A coupling becomes a
// point device centred on the joint, with its two connection points half a length to either side
// along the pipe.
struct CouplingJoint {
    using Info = CouplerInfo;
    static void Place(CNetEdge& edge, const GDevice& device, const AcGePoint3d& joint,
                      const AcGeVector3d& half) {
        PointDevice coupling(device);
        coupling.pos = joint;
        coupling.points[L"D1"] = joint - half;
        coupling.points[L"D2"] = joint + half;
        edge.AddPointDevice(coupling);
    }
};

// The counterpart for flanges, which are stored as line devices spanning the joint and so lengthen
// the very list the joints are taken from.
struct FlangeJoint {
    using Info = FlangeInfo;
    static void Place(CNetEdge& edge, const GDevice& device, const AcGePoint3d& joint,
                      const AcGeVector3d& half) {
        LineDevice flange;
        // Only the common device part is assigned, so the name and key come from the prepared
        // record while the start and end are set separately for each joint.
        static_cast<GDevice&>(flange) = device;
        flange.start = joint - half;
        flange.end = joint + half;
        edge.AddLineDevice(flange);
    }
};

bool IsSupport(const CString& type) {
    return type == SupportInfo::s_DevName || type == FixedSupportInfo::s_DevName;
}

}  // namespace

CLineTracer::CLineTracer(const CSystemRulesHolder& rules, const CCatalogue& catalogue, double scale)
    : m_rules(rules), m_catalogue(catalogue), m_scale(scale) {}

// Works in the order pipe, insulation, devices on the edge, and stops at the first failure without
// undoing earlier placements.
bool CLineTracer::TraceEdge(CNetEdge& edge) const {
    const double scale = m_scale < kFittingTolerance ? EdgeScale(edge) : m_scale;
    const AcGeVector3d towardsStart = edge.GetStartPoint() - edge.GetEndPoint();
    const ParamMap pieceParams{{kPieceKey, kPieceValue}};
    if (!ApplyLineRules(edge, edge.GetPipeInfo(), scale, edge.GetLength(), edge.GetPipeStart(),
                        edge.GetPipeEnd(), pieceParams) ||
        !AddInsulation(edge)) {
        return false;
    }
    for (const DeviceOnNet& device : edge.GetDevicesOnNet()) {
        // A casing must carry its length, which is text and is parsed below; without it the whole
        // edge fails. A casing without both end points is merely skipped.
        if (device.type == K::s_Case) {
            const auto length = device.values.find(K::s_L);
            if (length == device.values.end()) return false;
            const auto start = device.points.find(K::s_Start);
            const auto end = device.points.find(K::s_End);
            if (start == device.points.end() || end == device.points.end()) continue;
            ParamMap params;
            // The casing's parameters are copied into a pipe record, so that the line rules are
            // looked up by the casing's own standard and its pieces get its own key.
            device.device.GetInfoMap(params);
            PipeInfo casing;
            casing.SetInfoMap(params);
            if (!ApplyLineRules(edge, casing, scale, cmnCommonFuncs::string2double(length->second),
                                start->second, end->second, pieceParams)) {
                return false;
            }
        } else if (IsSupport(device.type)) {
            PointDevice support;
            support.name = device.name;
            Identify(device.device, support);
            support.pos = device.pos;
            // The two points give the support its orientation: one lies towards the edge's start,
            // the other is that offset turned a quarter in plan. An offset of (3, 4) gives (-4, 3)
            // for the second. Neither is normalised, so only their directions relate to the
            // support itself.
            support.points[L"D1"] = device.pos + towardsStart;
            support.points[L"D2"] = device.pos + AcGeVector3d(-towardsStart.y, towardsStart.x, 0.0);
            edge.AddPointDevice(support);
        }
    }
    return true;
}

// Fails only when there are no rules for the pipe's standard; a pipe that cannot be cut or a
// coupling that is not found does not stop the remaining rules. Rules run in list order, and a
// coupling or flange rule sees only the line devices placed before it, so the pipe rule has to
// come first.
bool CLineTracer::ApplyLineRules(CNetEdge& edge, const PipeInfo& pipe, double scale, double length,
                                 const AcGePoint3d& from, const AcGePoint3d& to,
                                 const ParamMap& pieceParams) const {
    const DeviceRules& rules = m_rules.GetDevRules(pipe.GetGOST(), kLineKind);
    if (rules.empty()) {
        acutPrintf(L"\nНе найдены правила трассировки изделий для сети с трубой по %s",
                   pipe.GetGOST().GetString());
        return false;
    }
    for (const DeviceRule& rule : rules) {
        if (rule.m_ignore) continue;
        if (rule.m_name == PipeInfo::s_DevName) {
            CutPipe(edge, pipe, scale, length, from, to, pieceParams);
        } else if (rule.m_name == CouplerInfo::s_DevName) {
            PlaceAtJoints<CouplingJoint>(edge, pipe, rule, scale, from, to,
                                         L"\nНе удалось подобрать муфту для трубы %s");
        } else if (rule.m_name == FlangeInfo::s_DevName) {
            PlaceAtJoints<FlangeJoint>(edge, pipe, rule, scale, from, to,
                                       L"\nНе удалось подобрать фланец для трубы %s");
        } else if (rule.m_name != kPlugName) {
            acutPrintf(L"\nНе известное изделие: %s", rule.m_name.GetString());
        }
    }
    return true;
}

// Lays whole pieces from one end and shortens the last. With 10 m pieces on a straight 25 m pipe
// the count is ceil(2.5) = 3, giving 0 to 10, 10 to 20 and 20 to 25. Lengths are in metres, while
// the piece length of the pipe record is in millimetres.
bool CLineTracer::CutPipe(CNetEdge& edge, const PipeInfo& pipe, double scale, double length,
                          const AcGePoint3d& from, const AcGePoint3d& to,
                          const ParamMap& pieceParams) const {
    if (length < kFittingTolerance) return false;
    const double pieceLength = pipe.GetLength() / 1000.0;
    if (pieceLength < kFittingTolerance) return false;
    // A sloping pipe is longer than its plan: the pieces cover the longer of the two.
    const double laid = std::max(length, from.distanceTo(to) / scale);
    const auto count = static_cast<long long>(std::ceil(laid / pieceLength));
    if (count <= 0) return false;
    LineDevice piece;
    piece.name = PipeInfo::s_DevName;
    if (!pipe.GetKey(piece.key)) return false;
    piece.params = pieceParams;
    const AcGeVector3d step = Along(from, to, pieceLength * scale);
    piece.start = from;
    piece.end = from + step;
    for (long long i = 0; i < count; ++i) {
        if (!LiesOnSegment(from, to, piece.start)) continue;
        // A piece reaching past the pipe's end is cut there; the next step then carries its start
        // off the segment, and the remaining passes add nothing.
        if (!LiesOnSegment(from, to, piece.end)) piece.end = to;
        if (piece.start.distanceTo(piece.end) < kFittingTolerance) continue;
        edge.AddLineDevice(piece);
        piece.start += step;
        piece.end += step;
    }
    return true;
}

template <class Joint>
bool CLineTracer::PlaceAtJoints(CNetEdge& edge, const PipeInfo& pipe, const DeviceRule& rule,
                                double scale, const AcGePoint3d& from, const AcGePoint3d& to,
                                const wchar_t* failure) const {
    typename Joint::Info info;
    if (!PickRow(pipe, rule, info)) {
        CString marking;
        pipe.GetMarkingString(marking);
        acutPrintf(failure, marking.GetString());
        return false;
    }
    GDevice device;
    device.name = rule.m_name;
    if (!info.GetKey(device.key)) return false;
    // Half the device's length, from millimetres to drawing units: 200 mm at 1000 units per metre
    // gives 100 units on each side of the joint.
    const AcGeVector3d half = Along(from, to, info.GetLength() / 1000.0 * 0.5 * scale);
    std::vector<AcGePoint3d> joints;
    const std::vector<LineDevice>& pieces = edge.GetLineDevices();
    // The end of each line device but the last is a joint, so three pieces give two. The points
    // are copied out first because placing flanges appends to the list being read.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) joints.push_back(pieces[i].end);
    for (const AcGePoint3d& joint : joints) Joint::Place(edge, device, joint, half);
    return true;
}

// Searches only the tables named by the rule's standard. The first row that passes the rule ends
// the search even when the device does not accept its values, and the result is then false.
bool CLineTracer::PickRow(const PipeInfo& pipe, const DeviceRule& rule,
                          CAbstructDevice& device) const {
    const spec::Docs& docs = m_catalogue.GetDocs(rule.m_name);
    if (docs.empty()) {
        acutPrintf(L"\nНе найден каталог изделий по %s", rule.m_name.GetString());
        return false;
    }
    ParamMap pipeParams;
    pipe.GetInfoMap(pipeParams);
    bool taken = false;
    WalkRows(docs, &rule.m_gost, [&](const ParamMap& row) {
        if (!rule.CheckTracing(row, pipeParams)) return false;
        taken = device.SetInfoMap(row);
        return true;
    });
    return taken;
}

bool CLineTracer::AddInsulation(CNetEdge& edge) const {
    const CoverInfo& cover = edge.GetCoverInfo();
    ParamMap coverParams;
    cover.GetInfoMap(coverParams);
    // A section without insulation succeeds here, before the notification sink and its
    // configuration are needed; only an insulated section fails for lack of them.
    if (coverParams.empty()) return true;
    INewDeviceNotify* const sink = GetNewDeviceNotify();
    const CSpecConfigHolder* const config = sink != nullptr ? sink->GetSpecConfigHolder() : nullptr;
    if (config == nullptr) return false;
    CDeviceConfRecord record;
    // No option recorded for this cover counts as nothing to add, not as a failure.
    if (!config->GetDeviceOption(cover.GetName(), cover.GetGOST(), record)) return true;
    LineDevice insulation;
    insulation.name = CoverInfo::s_DevName;
    cover.GetKey(insulation.key);
    insulation.start = edge.GetPipeStart();
    insulation.end = edge.GetPipeEnd();
    // The pipe's outer surface in square metres, from a diameter in millimetres and a length in
    // metres, rounded up to a whole count. A 100 mm pipe 10 m long has about 3.14, so the count is
    // 4.
    const double surface =
        edge.GetPipeInfo().GetExternalDiam() / 2000.0 * 2.0 * std::numbers::pi * edge.GetLength();
    insulation.count = static_cast<int>(std::ceil(surface));
    edge.AddLineDevice(insulation);
    return true;
}

}  // namespace tracing
