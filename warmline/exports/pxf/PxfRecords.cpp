/*
 * Turns traced elements into typed PXF records and converts record coordinates back to the
 * drawing. AppendRecords finds each element's kind in a table, reserves room in the model's lists,
 * then calls the kind's append function. The append functions read parameters and scaled
 * coordinates through a short-lived ElementValues. The table also states how many nodes a kind
 * needs, which is what lets those functions index nodes without checks.
 */
#include "warmline/exports/pxf/PxfRecords.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "converters/pxf/Model.h"
#include "warmline/exports/pxf/PxfModelBuilder.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

using Keys = tracing::DevicesKeyWords;

// A node's height is its mark in metres, while its plan position is in drawing units, of
// which one is a sheet millimetre, `scale` millimetres on the ground.
constexpr double kMillimetresPerMetre = 1000.0;

// Reads an element's parameters, its instructions found once, and its nodes' points in
// millimetres.
class ElementValues {
public:
    // Keeps a reference to the element and a span over its nodes, so both must outlive it;
    // AppendRecords makes one for a single append call.
    ElementValues(const PxfElement& element, std::span<const PxfNode> nodes, double scale)
        : m_element(element), m_quantities(element.deviceInfo), m_nodes(nodes), m_scale(scale) {}

    CString Text(const CString& key) const { return m_quantities.Str(key); }
    double Number(const CString& key) const { return m_quantities.Double(key); }
    // The run's and the branch's nominal sizes: the pipes' where the builder found them, else
    // the device's own.
    std::pair<double, double> TeeSizes() const {
        if (m_element.teeSizes) return *m_element.teeSizes;
        return {Number(Keys::s_DN), Number(Keys::s_DN1)};
    }
    const std::wstring& Network() const { return m_element.networkName->str(); }
    // The index is not checked here or in X, Y and Z: it counts from the element's first node and
    // must stay below the count in the kind's table row.
    int NodeNumber(std::size_t node) const { return m_nodes[node].nodeNumber; }
    // At scale 500 a drawing x of 12.5 becomes 6250 mm.
    double X(std::size_t node) const { return m_nodes[node].nodePoint.x * m_scale; }
    double Y(std::size_t node) const { return m_nodes[node].nodePoint.y * m_scale; }
    // The plan scale plays no part in heights: a mark of 101.25 m becomes 101250 at any scale.
    double Z(std::size_t node) const { return m_nodes[node].nodePoint.z * kMillimetresPerMetre; }

private:
    const PxfElement& m_element;
    tracing::CAbstructDevice::Quantities m_quantities;
    std::span<const PxfNode> m_nodes;
    double m_scale;
};

// Pastes the stem into the setters' names and expands to three statements, so it cannot be the
// unbraced body of an if.
#define PXF_SET_POINT(record, Stem, values, node) \
    (record).Set##Stem##_X((values).X(node));     \
    (record).Set##Stem##_Y((values).Y(node));     \
    (record).Set##Stem##_Z((values).Z(node))

// Each record is made in its list and filled there.
void AppendPipe(const ElementValues& values, pxf::CPXFModel& model) {
    // The reference holds only until the list grows again, so the record is filled before another
    // is appended.
    pxf::CPipe& pipe = model.GetPipeVec4M().emplace_back();
    pipe.SetSpec(values.Text(Keys::s_Gost).str());
    pipe.SetThickness(values.Number(Keys::s_Thikness));
    pipe.SetNominalSize(values.Number(Keys::s_DN));
    PXF_SET_POINT(pipe, Endpoint1, values, 0);
    pipe.SetNodeNum1(values.NodeNumber(0));
    PXF_SET_POINT(pipe, Endpoint2, values, 1);
    pipe.SetNodeNum2(values.NodeNumber(1));
    pipe.SetMarking(values.Network());
}

// Nodes 0 and 2 are the bend's ends; node 1 is the point where its lines meet, which is written
// without a node number.
void AppendBend(const ElementValues& values, pxf::CPXFModel& model) {
    pxf::CBend& bend = model.GetBendVec4M().emplace_back();
    bend.SetSpec(values.Text(Keys::s_Gost).str());
    bend.SetThickness(values.Number(Keys::s_Thikness));
    PXF_SET_POINT(bend, Endpoint1, values, 0);
    bend.SetNodeNum1(values.NodeNumber(0));
    bend.SetNominalSize1(values.Number(Keys::s_DN));
    PXF_SET_POINT(bend, IntersecPoint, values, 1);
    PXF_SET_POINT(bend, Endpoint2, values, 2);
    bend.SetNodeNum2(values.NodeNumber(2));
    bend.SetMarking(values.Network());
    bend.SetRadius(values.Number(Keys::s_RTurn));
    bend.SetAngle(values.Number(Keys::s_Angule));
}

// Nodes 0 and 3 are the ends of the run and share its size, node 2 is the branch's end, and node 1
// is the intersection, written without a number.
void AppendTee(const ElementValues& values, pxf::CPXFModel& model) {
    pxf::CTee& tee = model.GetTeeVec4M().emplace_back();
    tee.SetSpec(values.Text(Keys::s_Gost).str());
    const auto [run, branch] = values.TeeSizes();
    PXF_SET_POINT(tee, Endpoint1, values, 0);
    tee.SetNodeNum1(values.NodeNumber(0));
    tee.SetNominalSize1(run);
    PXF_SET_POINT(tee, EndpointH, values, 2);
    tee.SetNodeNumH(values.NodeNumber(2));
    tee.SetNominalSizeH(branch);
    PXF_SET_POINT(tee, Endpoint2, values, 3);
    tee.SetNodeNum2(values.NodeNumber(3));
    tee.SetNominalSize2(run);
    PXF_SET_POINT(tee, IntersecPoint, values, 1);
    tee.SetMarking(values.Network());
}

// The ends are nodes 0 and 2; node 1 is not written, yet the table asks for three nodes because
// index 2 is read.
void AppendReducer(const ElementValues& values, pxf::CPXFModel& model) {
    pxf::CReducer& reducer = model.GetReducerVec4M().emplace_back();
    reducer.SetSpec(values.Text(Keys::s_Gost).str());
    PXF_SET_POINT(reducer, Endpoint1, values, 0);
    reducer.SetNodeNum1(values.NodeNumber(0));
    reducer.SetNominalSize1(values.Number(Keys::s_DN));
    PXF_SET_POINT(reducer, Endpoint2, values, 2);
    reducer.SetNodeNum2(values.NodeNumber(2));
    reducer.SetNominalSize2(values.Number(Keys::s_DN1));
    reducer.SetMarking(values.Network());
}

void AppendSupport(const ElementValues& values, bool fixed, pxf::CPXFModel& model) {
    pxf::CSupport& support = model.GetSupportVec4M().emplace_back();
    // Other supports keep the class name the record was constructed with.
    if (fixed) support.SetClassName(pxf::keywords::classFixedSupport);
    support.SetSpec(values.Text(Keys::s_Gost).str());
    PXF_SET_POINT(support, ConnectionPoint, values, 0);
    support.SetConnectionNode(values.NodeNumber(0));
    support.SetMarking(values.Network());
}

#undef PXF_SET_POINT

// Makes room for more records in the model's list of the kind.
template <class Record, std::vector<Record>& (pxf::CPXFModel::*List)() const>
void Reserve(pxf::CPXFModel& model, std::size_t more) {
    // The getter is a template argument, so every list has its own plain function, whose address
    // AppendRecords uses as the key for counting. Room is added to what the list already holds: 10
    // records and 5 more ask for 15.
    std::vector<Record>& list = (model.*List)();
    list.reserve(list.size() + more);
}

struct RecordKind {
    const CString& kind;
    // The least count accepted, one above the highest node index the append function reads; raise
    // it when that function starts reading a further node.
    std::size_t nodes;
    void (*append)(const ElementValues&, pxf::CPXFModel&);
    void (*reserve)(pxf::CPXFModel&, std::size_t);
};

constexpr auto kPipes = &Reserve<pxf::CPipe, &pxf::CPXFModel::GetPipeVec4M>;
constexpr auto kBends = &Reserve<pxf::CBend, &pxf::CPXFModel::GetBendVec4M>;
constexpr auto kTees = &Reserve<pxf::CTee, &pxf::CPXFModel::GetTeeVec4M>;
constexpr auto kReducers = &Reserve<pxf::CReducer, &pxf::CPXFModel::GetReducerVec4M>;
constexpr auto kSupports = &Reserve<pxf::CSupport, &pxf::CPXFModel::GetSupportVec4M>;

// A kind missing here gives no record. Two kinds may feed one list, as the tee and support rows
// do; such rows must name the same reserve function so that their counts are added together.
const RecordKind kRecordKinds[] = {
    {tracing::PipeInfo::s_DevName, 2, &AppendPipe, kPipes},
    {tracing::BranchInfo::s_DevName, 3, &AppendBend, kBends},
    {tracing::TeeInfo::s_DevName, 4, &AppendTee, kTees},
    {tracing::PolyConnectDevice::s_DevName, 4, &AppendTee, kTees},
    {tracing::AdapterInfo::s_DevName, 3, &AppendReducer, kReducers},
    {tracing::SupportInfo::s_DevName, 1,
     [](const ElementValues& values, pxf::CPXFModel& model) {
         // A lambda without captures converts to the plain function pointer the table holds, which
         // is how the `fixed` flag gets bound.
         AppendSupport(values, false, model);
     },
     kSupports},
    {tracing::FixedSupportInfo::s_DevName, 1,
     [](const ElementValues& values, pxf::CPXFModel& model) { AppendSupport(values, true, model); },
     kSupports},
};

// The kind whose record the element gives, or null.
const RecordKind* KindOf(const PxfElement& element) {
    for (const RecordKind& kind : kRecordKinds)
        if (*element.kindName == kind.kind) return &kind;
    return nullptr;
}

}  // namespace

double PlanScale(const CWLDraft* draft) { return draft == nullptr ? 0.0 : draft->GetScale(); }

// The inverse of ElementValues' X, Y and Z: at scale 500, x 6250 gives 12.5, and z 101250 gives
// 101.25. The scale must not be 0, the value PlanScale returns without a drawing.
AcGePoint3d DrawingPoint(double x, double y, double z, double scale) {
    return AcGePoint3d(x / scale, y / scale, z / kMillimetresPerMetre);
}

void AppendRecords(std::span<const PxfElement> elements, std::span<const PxfNode> nodes,
                   double scale, pxf::CPXFModel& model) {
    // The elements of a kind share one name: the kind is looked for once per run of it.
    std::vector<const RecordKind*> kinds;
    // Runs parallel to `elements`, one entry each, null where no record is due, so the later
    // passes can use the same index.
    kinds.reserve(elements.size());
    const CString* lastName = nullptr;
    const RecordKind* lastKind = nullptr;
    for (const PxfElement& element : elements) {
        // Compares addresses, not texts; an equal name at another address would only cost one more
        // lookup.
        if (element.kindName != lastName) {
            lastName = element.kindName;
            lastKind = KindOf(element);
        }
        // A bend with two nodes gets null here, since its row asks for three; extra nodes do no
        // harm.
        kinds.push_back(lastKind != nullptr && element.nodeCount >= lastKind->nodes ? lastKind
                                                                                    : nullptr);
    }
    // Counted per list, not per kind: for an empty list, 3 elements of one tee kind and 2 of the
    // other must reserve 5 at once, as separate calls for 3 and then 2 would leave room for only
    // 3.
    std::map<void (*)(pxf::CPXFModel&, std::size_t), std::size_t> more;
    for (const RecordKind* kind : kinds)
        if (kind != nullptr) ++more[kind->reserve];
    for (const auto& [reserve, count] : more) reserve(model, count);
    for (std::size_t at = 0; at < elements.size(); ++at) {
        const PxfElement& element = elements[at];
        if (kinds[at] != nullptr)
            kinds[at]->append(
                ElementValues(element, nodes.subspan(element.firstNode, element.nodeCount), scale),
                model);
    }
}

}  // namespace wl
