// The filling half of the START model build: from the gathered records into the model.

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "converters/start/NumberText.h"
#include "converters/start/STARTModel.h"
#include "model/base/BaseModel.h"
#include "warmline/exports/start/MaterialFile.h"
#include "warmline/exports/start/StartModelBuilder.h"
#include "warmline/exports/start/StartValues.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/session/SessionHost.h"

namespace wl {

namespace {

using Keys = tracing::DevicesKeyWords;
using Quantities = tracing::CAbstructDevice::Quantities;
using start::IntToText;

constexpr const wchar_t* kGroup = L"exp-opt";
const std::wstring kNoMaterial;

template <class T>
T Option(const wchar_t* key) {
    return OptionValue<T>(kGroup, key);
}

// The design data of the network's net in the project's base model.
struct NetDesign {
    double temperature = 0.0;
    double pressure = 0.0;  // kgf/cm²
    const BaseModel::CAgentProp* properties = nullptr;
};

bool FindNetDesign(const CString& network, NetDesign& design) {
    ISessionHost* host = GetSessionHost();
    const BaseModel::CBaseModel* model = host == nullptr ? nullptr : host->GetBaseModel();
    if (model == nullptr) return false;
    const BaseModel::CNet* net = model->GetNetById(model->GetNetId(network.str()));
    if (net == nullptr) return false;
    design.temperature = net->GetProjectionTemperature();
    design.pressure = startvalues::ToKgfPerCm2(net->GetProjectionPressure());
    // Through the carrier's own link: carriers may share a table, or come from a file.
    design.properties = model->GetAgentPropByAgentId(net->GetAgentId());
    return true;
}

// The ground above the plan point: the natural surface, else the project one.
bool GroundLevel(const CPlanModel& plan, const AcGePoint3d& point, double& level) {
    const AcGePoint2d at(point.x, point.y);
    return plan.GetSurfaceMark(at, level, 0) || plan.GetSurfaceMark(at, level, 1);
}

// An element appended as a copy of its prototype, which holds the values every element of
// the kind takes in a build: their texts are made once, not for each element.
template <class Element>
Element& AppendCopy(start::TElementSect<Element>& section, const Element& prototype) {
    section.Append(prototype);
    return section.GetList4M().back();
}

template <class Element>
Element Prototype() {
    Element element;
    element.Init();
    return element;
}

template <class Support>
void SetLimitForces(Support& support, double force) {
    support.SetFLx(force);
    support.SetFLy(force);
    support.SetFLz(force);
}

// A support's prototype with the limit forces of the last one asked for: the supports of one
// record come in runs, and each takes the copy instead of making the three texts again.
template <class Support>
class SupportPrototype {
public:
    explicit SupportPrototype(Support plain) : m_plain(std::move(plain)), m_forced(m_plain) {}

    const Support& WithLimitForces(double force) {
        // Compared bit for bit: a zero of the other sign, or a different NaN, is set anew.
        if (!m_made ||
            std::bit_cast<std::uint64_t>(force) != std::bit_cast<std::uint64_t>(m_force)) {
            m_forced = m_plain;
            SetLimitForces(m_forced, force);
            m_force = force;
            m_made = true;
        }
        return m_forced;
    }

private:
    Support m_plain;
    Support m_forced;
    double m_force = 0.0;
    bool m_made = false;
};

start::CBend BendPrototype() {
    start::CBend bend = Prototype<start::CBend>();
    bend.SetTypeBend(1);
    bend.SetAllowThickness_down_use(1);
    bend.SetKweldp(Option<double>(L"bend-kweldp"));
    return bend;
}

start::CSLSupport SlidingSupportPrototype() {
    start::CSLSupport support = Prototype<start::CSLSupport>();
    support.SetKfric(Option<double>(L"slsupp-koef-fric"));
    return support;
}

// The prototypes of a build's point elements, their options read once.
struct ElementPrototypes {
    start::CBend bend = BendPrototype();
    start::CStBranch tee = Prototype<start::CStBranch>();
    start::CReducer reducer = Prototype<start::CReducer>();
    start::CCap cap = Prototype<start::CCap>();
    SupportPrototype<start::CSLSupport> sliding{SlidingSupportPrototype()};
    SupportPrototype<start::CFixedSupport> fixed{Prototype<start::CFixedSupport>()};
};

// What a node's element is made of: the node, its number's text and its material (empty for
// a kind without one).
struct NodeElement {
    const StartNodeRecord& node;
    const std::wstring& number;
    const std::wstring& material;
};

void MakeBend(const NodeElement& source, ElementPrototypes& prototypes, start::CSTARTModel& model) {
    const Quantities device(source.node.device);
    const int radius = device.Int(Keys::s_RTurn);
    const double wall = device.Double(Keys::s_Thikness);
    const double diameter = device.Double(Keys::s_D);
    start::CBend& bend = AppendCopy(model.GetBendSect4M(), prototypes.bend);
    bend.SetSNode(source.number);
    bend.SetMaterial(source.material);
    bend.SetRadius(static_cast<double>(radius));
    bend.SetWeight(device.Double(Keys::s_M));
    bend.SetThickness_nom(std::trunc(wall));
    // Without a diameter the ratio has no value, and none is written.
    if (diameter > 0.0) bend.SetAllowThickness(wall / (2.0 * radius / diameter + 1.0));
}

void MakeBranch(const NodeElement& source, ElementPrototypes& prototypes,
                start::CSTARTModel& model) {
    const Quantities device(source.node.device);
    start::CStBranch& tee = AppendCopy(model.GetStBranchSect4M(), prototypes.tee);
    tee.SetSnode(source.number);
    tee.SetMaterial(source.material);
    tee.SetWeight(device.Double(Keys::s_M));
    tee.SetThickness_Nom(device.Double(Keys::s_Thikness));
    tee.SetHeight_mound(device.Double(Keys::s_ConnectSide));
    tee.SetThickness_mound(device.Double(Keys::s_Thikness1));
    tee.SetRadius(device.Double(Keys::s_DConnect));
    tee.SetWidth(device.Double(Keys::s_BaseSide));
}

void MakeReducer(const NodeElement& source, ElementPrototypes& prototypes,
                 start::CSTARTModel& model) {
    const Quantities device(source.node.device);
    start::CReducer& reducer = AppendCopy(model.GetReducerSect4M(), prototypes.reducer);
    reducer.SetSnode(source.number);
    reducer.SetMaterial(source.material);
    reducer.SetThickness_Nom(device.Double(Keys::s_Thikness));
    reducer.SetLength(device.Double(Keys::s_L));
    reducer.SetThickness_Nom2(device.Double(Keys::s_Thikness1));
    reducer.SetWeight(device.Double(Keys::s_M));
}

void MakeCap(const NodeElement& source, ElementPrototypes& prototypes, start::CSTARTModel& model) {
    AppendCopy(model.GetCapSect4M(), prototypes.cap).SetSnode(source.number);
}

void MakeSlidingSupport(const NodeElement& source, ElementPrototypes& prototypes,
                        start::CSTARTModel& model) {
    const double force = Quantities(source.node.device).Double(Keys::s_Force) * 101.971621298;
    AppendCopy(model.GetSLSupportSect4M(), prototypes.sliding.WithLimitForces(force))
        .SetSnode(source.number);
}

void MakeFixedSupport(const NodeElement& source, ElementPrototypes& prototypes,
                      start::CSTARTModel& model) {
    const double force = Quantities(source.node.device).Double(Keys::s_Force) * 1000.0;
    AppendCopy(model.GetFixedSupportSect4M(), prototypes.fixed.WithLimitForces(force))
        .SetSnode(source.number);
}

using ElementMaker = void (*)(const NodeElement&, ElementPrototypes&, start::CSTARTModel&);

struct ElementKind {
    const CString& kind;
    ElementMaker make;
    bool hasMaterial;
};

const ElementKind kElementKinds[] = {
    {tracing::BranchInfo::s_DevName, &MakeBend, true},
    {tracing::TeeInfo::s_DevName, &MakeBranch, true},
    {tracing::PolyConnectDevice::s_DevName, &MakeBranch, true},
    {tracing::AdapterInfo::s_DevName, &MakeReducer, true},
    {tracing::CupInfo::s_DevName, &MakeCap, false},
    {tracing::SupportInfo::s_DevName, &MakeSlidingSupport, false},
    {tracing::FixedSupportInfo::s_DevName, &MakeFixedSupport, false},
};

}  // namespace

const std::wstring& CStartModelBuilder::Material(const CString& kind,
                                                 const CString& standard) const {
    if (const auto found = m_materials.find(std::tie(kind, standard)); found != m_materials.end())
        return found->second;
    std::wstring& material = m_materials.try_emplace({kind, standard}).first->second;
    FindMaterial(Option<CString>(L"material-file-path"), kind, standard, material);
    return material;
}

void CStartModelBuilder::Fill(start::CSTARTModel& model) const {
    FillTitle(model);
    FillDescription(model);
    FillHistory(model);
    // Each number's text once, for its node, the node's element and the pipes' ends there.
    std::vector<std::wstring> numbers;
    numbers.reserve(m_nodes.size());
    for (const StartNodeRecord& node : m_nodes) numbers.push_back(IntToText(node.number));
    FillPipeLots(model, numbers);
    FillNodesAndElements(model, numbers);
}

void CStartModelBuilder::FillTitle(start::CSTARTModel& model) const {
    start::CTitle& title = model.GetTitle4M();
    title.Init();
    ISessionHost* host = GetSessionHost();
    if (CString project; host != nullptr && host->GetCurrProjectTitle(project))
        title.SetId(project.str());
    title.SetMode(1);
}

void CStartModelBuilder::FillDescription(start::CSTARTModel& model) const {
    start::CDescrData& data = model.GetDescription4M();
    data.Init();
    data.SetDescription(Option<CString>(L"description").str());
    data.SetTSet(Option<double>(L"temp-set"));
    data.SetTCold(Option<double>(L"temp-cold"));
    data.SetCalcStartComp(Option<int>(L"calc-start-comp"));
    data.SetTz(0.0);
    data.SetNormaDoc(Option<int>(L"normal-doc-index"));
    data.SetTimeWork(Option<double>(L"time-work"));
    data.SetEnvir(Option<int>(L"envir-index"));
    data.SetTTest(Option<double>(L"temp-test"));
    data.SetNormaSpring(Option<int>(L"spring-index"));
    data.SetCondSelSpring(Option<int>(L"cond-sel-index"));
}

void CStartModelBuilder::FillHistory(start::CSTARTModel& model) const {
    NetDesign design;
    if (!FindNetDesign(m_network, design)) return;
    // The model's Init has listed the section's greatest temperature; a second Init would
    // list it twice.
    model.GetTHistorySect4M().SetTMax(design.temperature);
}

void CStartModelBuilder::FillPipeLots(start::CSTARTModel& model,
                                      const std::vector<std::wstring>& numbers) const {
    start::CPipeLotSect& lots = model.GetPipeLot4M();
    lots.Init();
    NetDesign design;
    const bool netFound = FindNetDesign(m_network, design);
    const double metres = m_plan.GetScale() / 1000.0;
    // What every section of the build takes.
    start::CPipeLot prototype = Prototype<start::CPipeLot>();
    prototype.SetMethod(Option<int>(L"xml-material-path"));
    if (netFound) {
        prototype.SetTemp(design.temperature);
        prototype.SetPress(design.pressure);
        prototype.SetPress_t(design.pressure * 1.25);
        prototype.SetCategory(startvalues::GetPipeCategory(design.temperature, design.pressure));
    }
    prototype.SetKweldt(Option<double>(L"pipe-kweldt"));
    prototype.SetKweldp(Option<double>(L"pipe-kweldp"));
    for (const StartPipeRecord& record : m_pipes) {
        const tracing::PipeInfo& pipe = record.pipe;
        const double diameter = pipe.GetExternalDiam();
        const double wall = pipe.GetThickness();
        start::CPipeLot& lot = AppendCopy(lots, prototype);
        lot.SetMaterial(Material(tracing::PipeInfo::s_DevName, pipe.GetParam(Keys::s_Gost)));
        // Every end has its node by now.
        lot.SetSnode(numbers[static_cast<std::size_t>(record.startNode) - 1]);
        lot.SetEnode(numbers[static_cast<std::size_t>(record.endNode) - 1]);
        // START takes metres: the plan's drawing units become metres at its scale, the marks
        // are metres already.
        lot.SetX((record.end.x - record.start.x) * metres);
        lot.SetY((record.end.y - record.start.y) * metres);
        lot.SetZ(record.end.z - record.start.z);
        lot.SetDiam(diameter);
        lot.SetAllowThickness_cor(startvalues::GetCorrosionAllowance(diameter));
        lot.SetThickness_Nom(wall);
        if (netFound && design.properties != nullptr) {
            const double inner = diameter - wall;
            lot.SetWeight_pr(inner * 3141.592653589793 * inner * 0.25 * 1e-9 *
                             design.properties->GetDensity(design.temperature));
        }
        const Quantities pipeQuantities(pipe);
        lot.SetWeight_p(pipeQuantities.Double(Keys::s_M));
        const tracing::CoverInfo& cover = record.cover;
        if (cover.GetParam(Keys::s_Gost).IsEmpty()) {
            lot.SetWeight_i(pipeQuantities.Double(Keys::s_Mi));
            lot.SetDcoat(pipeQuantities.Double(Keys::s_Di));
            lot.SetThicknesscoat(pipeQuantities.Double(Keys::s_IsolationThikness));
        } else {
            const Quantities coverQuantities(cover);
            const double thickness = coverQuantities.Double(Keys::s_IsolationThikness);
            lot.SetWeight_i(coverQuantities.Double(Keys::s_WRect));
            lot.SetDcoat(diameter + 2.0 * thickness);
            lot.SetThicknesscoat(thickness);
        }
        if (record.laying == HeatingMainType::kChannelless) {
            if (double level = 0.0; GroundLevel(m_plan, record.start, level))
                lot.SetZstart(level - record.start.z);
            if (double level = 0.0; GroundLevel(m_plan, record.end, level))
                lot.SetZend(level - record.end.z);
        } else {
            lot.SetZstart(-1.0);
        }
    }
}

void CStartModelBuilder::FillNodesAndElements(start::CSTARTModel& model,
                                              const std::vector<std::wstring>& numbers) const {
    model.GetBendSect4M().Init();
    model.GetStBranchSect4M().Init();
    model.GetReducerSect4M().Init();
    model.GetCapSect4M().Init();
    model.GetSLSupportSect4M().Init();
    model.GetFixedSupportSect4M().Init();
    ElementPrototypes prototypes;
    for (const StartNodeRecord& node : m_nodes) {
        const std::wstring& number = numbers[static_cast<std::size_t>(node.number) - 1];
        start::CNode& point = model.GetNodeSect4M().AppendNew();
        point.Init();
        point.SetSnode(number);
        point.SetShortName(node.shortName.str());
        for (const ElementKind& kind : kElementKinds) {
            if (node.deviceName != kind.kind) continue;
            const std::wstring& material =
                kind.hasMaterial ? Material(node.deviceName, node.device.GetParam(Keys::s_Gost))
                                 : kNoMaterial;
            kind.make({node, number, material}, prototypes, model);
            break;
        }
    }
}

}  // namespace wl
