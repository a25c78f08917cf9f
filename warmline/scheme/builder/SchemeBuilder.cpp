/*
 * Turns a plan model into diagram objects in the current draft. The collect step fills m_records,
 * keyed by the edge ids of the trace graph, with nets first and then the objects lying on the
 * edges; layout and joining follow, and CreateObjects makes drawing objects from the records.
 * Build keeps this order, stops at the first step that fails, and ends by renewing the angle marks
 * and notes over the draft's nets. ComputeFragmentLengths reads the same records, so it needs the
 * collected data too.
 */
#include "warmline/scheme/builder/SchemeBuilder.h"

#include <algorithm>
#include <memory>

#include "bom/construction/FormatApply.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/ge/Extents.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/decoration/SchNetDecorator.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tunit/SchTUnit.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl::scheme {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

namespace {

// Pipe positions across the section below this stand left of the axis.
constexpr double kLeftOfAxis = 1e-6;

double NetDisp() { return OptionValue<double>(L"scheme", L"scheme-net-disp"); }

// Made in the drawing and watched, so that the user's later edits reach the collection.
template <class Collection, class Record>
bool Create(Collection& collection, const Record& record) {
    // The object type comes from the collection's own Pointer, so one template serves all kinds.
    // The object id is read only after CreateObject has succeeded.
    auto object = std::make_shared<typename Collection::Pointer::element_type>(record);
    return collection.CreateObject(object) &&
           collection.ConnectObject(object->getObjectId(), false);
}

// Every record of the kind, in ascending edge id and list order.
template <class Collection, class Record, class Fit>
bool CreateAll(Collection& collection, PerEdge<Record>& records, Fit fit) {
    for (auto& [edge, list] : records)
        for (Record& record : list) {
            // The fit changes the stored record itself and must run before the object is built
            // from it.
            fit(edge, record);
            if (!Create(collection, record)) return false;
        }
    return true;
}

}  // namespace

CSchemeBuilder::CSchemeBuilder(const CPlanModel* model, const CPoint2d* insertionPoint)
    : m_model(model), m_insertionPoint(insertionPoint) {}

bool CSchemeBuilder::Build() {
    if (!CollectData() || !Layout() || !JoinPipeLines() || !CreateObjects()) return false;
    const CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    const CSchNetDecorator decorator(draft->GetSchNetCollection());
    // Old marks and notes go before new ones are drawn, so building again does not double them.
    decorator.EraseAngleMarks();
    if (!decorator.DrawAngleMarks()) return false;
    decorator.EraseNotes();
    return decorator.DrawNotes();
}

bool CSchemeBuilder::CollectData() {
    // CollectNets and CollectObjects use the model and its graph without a test of their own and
    // rely on this one.
    if (m_model == nullptr || m_model->GetState() != CPlanModel::kTraceCuts ||
        m_model->GetTraceGraph() == nullptr)
        return false;
    return CollectNets() && CollectObjects();
}

bool CSchemeBuilder::CollectNets() {
    const double netDisp = NetDisp();
    for (const auto& [id, edge] : m_model->GetTraceGraph()->GetEdgeMap()) {
        const CHeatMainSegment& segment = edge.GetSegment();
        const CTraceCutProject* cut = m_model->FindTraceCut(segment.GetSectionNumber());
        // A fragment whose section has no cut gets no net; its required length is then 0 and NetOf
        // returns null for it.
        if (cut == nullptr) continue;
        SchNetData net;
        net.sectNum = segment.GetSectionNumber();
        net.startPt = segment.GetStart();
        net.endPt = segment.GetEnd();
        net.sectDir = segment.GetSectionDir();
        CVector2d direction = segment.GetDirection();
        // The cross-section may be seen against the fragment's direction; turning the vector round
        // swaps the side on which the lines are laid out, while start and end stay as they are.
        if (!net.sectDir) direction = -direction;
        // To the right of the direction.
        const CVector2d side = -direction.perpVector().normal();
        // Taken before the support entries are skipped, so it can exceed the number of lines
        // drawn.
        m_maxNetCount = std::max(m_maxNetCount, cut->GetNets().size());
        // Lines are first laid out all on one side, then shifted by the number that belong left.
        // With a spacing of 3 and three pipes, one of them left, the offsets 1.5, 4.5, 7.5 become
        // -1.5, 1.5, 4.5, and the axis runs midway between the first two.
        double offset = 0.5 * netDisp;
        int leftCount = 0;
        for (const TraceCutNetProp& cutNet : cut->GetNets()) {
            const CString marking = cutNet.GetMarking();
            if (marking == kSupportMarking) continue;
            const TraceCutDevice* pipe = cutNet.FindDevice(kPipePurpose, kPipePurpose);
            // A network without its pipe fails the whole collection rather than leaving a gap in
            // the diagram.
            if (pipe == nullptr) return false;
            // The position is only counted here; the order across the section is that of the cut's
            // list. A pipe exactly on the axis counts as left.
            if (pipe->x < kLeftOfAxis) ++leftCount;
            NetInfo line;
            line.mark = marking;
            if (!FormatNetNote(pipe->parameters, marking, line.label)) return false;
            line.p1 = net.startPt + side * offset;
            line.p2 = net.endPt + side * offset;
            net.netInfoVec.push_back(line);
            offset += netDisp;
        }
        const CVector2d toLeft = side * (-leftCount * netDisp);
        for (NetInfo& line : net.netInfoVec) {
            line.p1 += toLeft;
            line.p2 += toLeft;
        }
        m_records.nets[id] = net;
    }
    return true;
}

bool CSchemeBuilder::CollectObjects() {
    const CTraceGraph& graph = *m_model->GetTraceGraph();
    const std::size_t edgeCount = graph.GetEdgeMap().size();
    // An id at or past the edge count means the point lies on no edge; such objects are left out
    // below without an error.
    const auto edgeAt = [&graph](const CPoint2d& pos) { return graph.FindEdge(pos); };
    for (const FixedSupportInfo& support : m_model->GetFixedSupports()) {
        const std::size_t edge = edgeAt(support.GetPos());
        if (edge >= edgeCount) continue;
        SchFixSupInfo record;
        record.pos = support.GetPos();
        record.name = support.GetName();
        m_records.fixedSupports[edge].push_back(record);
    }
    for (const CompensatorInfo& compensator : m_model->GetCompensators()) {
        const std::size_t edge = edgeAt(compensator.GetPos());
        if (edge >= edgeCount) continue;
        const auto side = compensator.GetSide();
        // Bellows are tested first, whatever their side. Of the rest, those turned up or down
        // become drop points and the others stay compensators with a side.
        if (compensator.GetType() == CompensatorInfoType::kBellows) {
            AddBellowsCompensator(compensator, edge);
        } else if (side == CompensatorInfoType::kUp || side == CompensatorInfoType::kDown) {
            const CEdge* found = graph.GetEdge(edge);
            if (found == nullptr ||
                !AddVerticalCompensator(compensator, edge, found->GetDirectoin()))
                return false;
        } else {
            SchCompensatorInfo record;
            record.name = compensator.GetName();
            record.pos = compensator.GetPos();
            record.side = side;
            m_records.compensators[edge].push_back(record);
        }
    }
    for (const CharPointInfo& point : m_model->GetCharPoints()) {
        const std::size_t edge = edgeAt(point.GetPos());
        if (edge >= edgeCount) continue;
        SchCharPointInfo record;
        record.pos = point.GetPos();
        record.name = point.GetName();
        m_records.charPoints[edge].push_back(record);
    }
    for (const OverfallInfo& drop : m_model->GetOverfalls()) {
        const std::size_t edge = edgeAt(drop.GetPos());
        // These join the drops that vertical compensators have already put in the same list, so
        // both count alike towards the fragment's length.
        if (edge < edgeCount) m_records.dropPoints[edge].push_back(drop.GetPos());
    }
    for (const CameraInfo& chamber : m_model->GetCameras()) {
        const std::size_t edge = edgeAt(chamber.GetPos());
        if (edge >= edgeCount) continue;
        SchTUnitInfo record;
        record.pos = chamber.GetPos();
        record.name = chamber.GetName();
        record.form = chamber.GetForma();
        // A chamber without length keeps the round proportion rather than an infinite one.
        if (record.form == CameraType::kRect && chamber.GetLength() > kLeftOfAxis)
            record.sideK = chamber.GetWidth() / chamber.GetLength();
        // For a rectangular chamber of width 2 and length 4, sideK is 0.5; GetRequiredLength
        // multiplies it by twice the widest line offset.
        m_records.thermalUnits[edge].push_back(record);
    }
    return true;
}

bool CSchemeBuilder::AddVerticalCompensator(const CompensatorInfo& compensator, std::size_t edge,
                                            const CVector2d& direction) {
    const int scale = m_model->GetScale();
    // The scale is a divisor and the direction is normalised below, so neither may be zero.
    if (scale <= 0 || direction.length() < kLeftOfAxis) return false;
    // A width of 4 at scale 500 gives 4 * 1000 / 500 * 0.5 = 4, so the drops stand 4 units before
    // and after the centre. The product is a double, so dividing by the integer scale loses
    // nothing.
    const double half = compensator.GetWidth() * 1000.0 / scale * 0.5;
    const CVector2d along = direction.normal() * half;
    std::vector<CPoint2d>& drops = m_records.dropPoints[edge];
    drops.push_back(compensator.GetPos() + along);
    drops.push_back(compensator.GetPos() - along);
    return true;
}

// Bellows carry only a name and a position; neither side nor width is taken over, and
// CreateObjects applies no fit to them.
void CSchemeBuilder::AddBellowsCompensator(const CompensatorInfo& compensator, std::size_t edge) {
    SchSCompensatorInfo record;
    record.name = compensator.GetName();
    record.pos = compensator.GetPos();
    m_records.bellows[edge].push_back(record);
}

bool CSchemeBuilder::FormatNetNote(const ParamMap& parameters, const CString& marking,
                                   CString& note) {
    tracing::PipeInfo pipe;
    if (!pipe.SetInfoMap(parameters)) return false;
    // Without a configuration the pipe has no marking string: its field stays empty.
    CString pipeId;
    pipe.GetMarkingString(pipeId);
    const ParamMap values{{L"mark", marking}, {L"pipe_id", pipeId}};
    // The note holds the pattern first and is then formatted in place. When the pipe parameters
    // are refused above, the caller's string is untouched.
    note = OptionValue<CString>(L"scheme", L"scheme-net-note-format");
    return CFormatApply(values).Format(note);
}

void CSchemeBuilder::ReportSegmentError(const CString& text, const CHeatMainSegment& segment) {
    ISessionHost* host = GetSessionHost();
    if (host == nullptr) return;
    const CPoint2d& a = segment.GetStart();
    const CPoint2d& b = segment.GetEnd();
    // Extents need their lower corner first, whichever way the segment runs, hence the min and max
    // of each coordinate.
    const AcDbExtents extents(AcGePoint3d(std::min(a.x, b.x), std::min(a.y, b.y), 0.0),
                              AcGePoint3d(std::max(a.x, b.x), std::max(a.y, b.y), 0.0));
    host->AddError(L"Ошибка создания схемы", text, extents, 0);
}

// Null for an edge without net, in which case the fits in CreateObjects leave the record as
// collected. The pointer leads into the map's own entry and is not a copy.
const SchNetData* CSchemeBuilder::NetOf(std::size_t edge) const {
    const auto found = m_records.nets.find(edge);
    return found == m_records.nets.end() ? nullptr : &found->second;
}

bool CSchemeBuilder::CreateObjects() {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return false;
    CSchNetCollection& nets = draft->GetSchNetCollection();
    // Nets come first because the character points below look up the nets around them in this
    // collection, which must already hold the new ones.
    for (const auto& [edge, net] : m_records.nets)
        if (!Create(nets, net)) return false;
    // New records take the fit their kinds' corrections give an edited object.
    const bool created =
        CreateAll(draft->GetSchFixSupCollection(), m_records.fixedSupports,
                  [&](std::size_t edge, SchFixSupInfo& support) {
                      // The cross line stands square to the axis, as a loaded support reads it.
                      if (const SchNetData* net = NetOf(edge))
                          support.angle = (net->endPt - net->startPt).perpVector().angle();
                  }) &&
        CreateAll(draft->GetSchCompensatorCollection(), m_records.compensators,
                  [&](std::size_t edge, SchCompensatorInfo& compensator) {
                      if (const SchNetData* net = NetOf(edge))
                          CSchCompensatorCollection::FitToNet(*net, compensator);
                  }) &&
        CreateAll(draft->GetSchCharPointCollection(), m_records.charPoints,
                  [&](std::size_t, SchCharPointInfo& point) {
                      // Every net meeting at the point, those of earlier diagrams too.
                      std::vector<SchNetData> around;
                      // Asks the draft's collection instead of m_records, and at the point itself,
                      // so a point where several fragments meet gets a radius that takes them all
                      // into account.
                      nets.GetNetsAt(point.pos, around);
                      point.radius = CSchCharPointCollection::EnclosingRadius(around, point.pos);
                  });
    if (!created) return false;
    // Drops are stored as bare points, so each is wrapped in a record here instead of going
    // through CreateAll.
    for (const auto& [edge, drops] : m_records.dropPoints)
        for (const CPoint2d& drop : drops)
            if (!Create(draft->GetSchOverfallCollection(), SchOverfallInfo{drop})) return false;
    return CreateAll(draft->GetSchTUnitCollection(), m_records.thermalUnits,
                     [&](std::size_t edge, SchTUnitInfo& unit) {
                         // The fit works with the net as it stands in the records now, so any
                         // change to the nets' geometry has to come before CreateObjects.
                         if (const SchNetData* net = NetOf(edge))
                             CSchTUnitCollection::FitToNet(*net, unit);
                     }) &&
           CreateAll(draft->GetSchSCompensatorCollection(), m_records.bellows,
                     [](std::size_t, SchSCompensatorInfo&) {});
}

bool CSchemeBuilder::ComputeFragmentLengths() {
    const CTraceGraph* graph = m_model == nullptr ? nullptr : m_model->GetTraceGraph();
    return graph != nullptr &&
           scheme::ComputeFragmentLengths(*graph, m_records, FragmentSpacing::FromOptions(),
                                          m_fragmentLengths);
}

}  // namespace wl::scheme
