// The filling half of the START model build: from the gathered records into the model.

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/SharedText.h"
#include "converters/start/RealText.h"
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

template <class Element>
Element Prototype() {
    Element element;
    element.Init();
    return element;
}

// Bit for bit: a zero of the other sign, or another NaN, counts as another value.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What a pipe section takes from its pipe's and cover's records and from its laying: the
// same along a run of pipes of one record.
struct SectionValues {
    const std::wstring* material = nullptr;
    double diameter = 0.0;
    double wall = 0.0;
    std::optional<double> productWeight;  // with the net's carrier only
    double weight = 0.0;
    double coatWeight = 0.0;
    double coatDiameter = 0.0;
    double coatThickness = 0.0;
    bool buried = false;  // laid channelless: the depths are the pipe's own
};

bool Same(const SectionValues& a, const SectionValues& b) {
    return a.material == b.material && Same(a.diameter, b.diameter) && Same(a.wall, b.wall) &&
           a.productWeight.has_value() == b.productWeight.has_value() &&
           (!a.productWeight || Same(*a.productWeight, *b.productWeight)) &&
           Same(a.weight, b.weight) && Same(a.coatWeight, b.coatWeight) &&
           Same(a.coatDiameter, b.coatDiameter) && Same(a.coatThickness, b.coatThickness) &&
           a.buried == b.buried;
}

// The values of a pipe gathered, with its standard's material; the density is the net
// carrier's, when known. Read into where they stay: a copy of them made just before would
// wait for its stores.
void ReadSectionValues(const StartPipeRecord& record, const std::wstring& material,
                       const std::optional<double>& density, SectionValues& values) {
    const tracing::PipeInfo& pipe = record.Pipe();
    values = SectionValues{};
    values.material = &material;
    values.diameter = pipe.GetExternalDiam();
    values.wall = pipe.GetThickness();
    if (density) {
        const double inner = values.diameter - values.wall;
        values.productWeight = inner * 3141.592653589793 * inner * 0.25 * 1e-9 * *density;
    }
    const Quantities pipeQuantities(pipe);
    values.weight = pipeQuantities.Double(Keys::s_M);
    const tracing::CoverInfo& cover = record.Cover();
    if (cover.GetParam(Keys::s_Gost).IsEmpty()) {
        values.coatWeight = pipeQuantities.Double(Keys::s_Mi);
        values.coatDiameter = pipeQuantities.Double(Keys::s_Di);
        values.coatThickness = pipeQuantities.Double(Keys::s_IsolationThikness);
    } else {
        const Quantities coverQuantities(cover);
        values.coatThickness = coverQuantities.Double(Keys::s_IsolationThikness);
        values.coatWeight = coverQuantities.Double(Keys::s_WRect);
        values.coatDiameter = values.diameter + 2.0 * values.coatThickness;
    }
    values.buried = record.laying == HeatingMainType::kChannelless;
}

// Whether the section values of the two pipes gathered read alike: copies of one pipe record
// and of one cover record, laid alike.
bool ReadsAlike(const StartPipeRecord& a, const StartPipeRecord& b) {
    return a.Pipe().IsCopyOf(b.Pipe()) && a.Cover().IsCopyOf(b.Cover()) && a.laying == b.laying;
}

void SetSectionValues(start::CPipeLot& lot, const SectionValues& values) {
    lot.SetMaterial(*values.material);
    lot.SetDiam(values.diameter);
    lot.SetAllowThickness_cor(startvalues::GetCorrosionAllowance(values.diameter));
    lot.SetThickness_Nom(values.wall);
    if (values.productWeight) lot.SetWeight_pr(*values.productWeight);
    lot.SetWeight_p(values.weight);
    lot.SetWeight_i(values.coatWeight);
    lot.SetDcoat(values.coatDiameter);
    lot.SetThicknesscoat(values.coatThickness);
    if (!values.buried) lot.SetZstart(-1.0);
}

template <class Support>
void SetLimitForces(Support& support, const double& force) {
    support.SetFLx(force);
    support.SetFLy(force);
    support.SetFLz(force);
}

// A prototype whose keys the elements appended after it share in their section: it holds the
// values every element of a run takes, whose texts are then made once, not for each element,
// nor copied into each.
template <class Element>
class SharedPrototype {
public:
    SharedPrototype(start::TElementSect<Element>& section, Element prototype)
        : m_section(section), m_prototype(std::move(prototype)) {}

    Element& Append() {
        if (m_shared == nullptr) m_shared = &m_section.ShareKeysOf(m_prototype);
        return m_section.AppendOver(*m_shared);
    }
    // The prototype to change: the elements appended after the change share it.
    Element& Change() {
        m_shared = nullptr;
        return m_prototype;
    }

private:
    start::TElementSect<Element>& m_section;
    Element m_prototype;
    const Element* m_shared = nullptr;
};

// A prototype given the values of the last element appended: elements of one record come in
// runs, and those of a run share its keys.
template <class Element, class Values>
class RunPrototype {
public:
    using SetValues = void (*)(Element&, const Values&);

    RunPrototype(start::TElementSect<Element>& section, Element plain, SetValues set)
        : m_plain(std::move(plain)), m_run(section, m_plain), m_set(set) {}

    Element& Append(const Values& values) {
        if (!m_values || !Same(*m_values, values)) {
            Element& given = m_run.Change();
            given = m_plain;
            m_set(given, values);
            m_values = values;
        }
        return m_run.Append();
    }
    // An element of the values given last.
    Element& AppendAlike() { return m_run.Append(); }

private:
    Element m_plain;
    SharedPrototype<Element> m_run;
    SetValues m_set;
    std::optional<Values> m_values;
};

start::CBend BendPrototype() {
    start::CBend bend = Prototype<start::CBend>();
    bend.SetTypeBend(1);
    bend.SetAllowThickness_down_use(1);
    bend.SetKweldp(Option<double>(L"bend-kweldp"));
    return bend;
}

// Every node writes its name, most an empty one: the prototype's comes with each node.
start::CNode NodePrototype() {
    start::CNode node = Prototype<start::CNode>();
    node.SetShortName(std::wstring());
    return node;
}

start::CSLSupport SlidingSupportPrototype() {
    start::CSLSupport support = Prototype<start::CSLSupport>();
    support.SetKfric(Option<double>(L"slsupp-koef-fric"));
    return support;
}

// The prototypes of a build's point elements in the model's sections, their options read once.
struct ElementPrototypes {
    explicit ElementPrototypes(start::CSTARTModel& model)
        : bend(model.GetBendSect4M(), BendPrototype()),
          tee(model.GetStBranchSect4M(), Prototype<start::CStBranch>()),
          reducer(model.GetReducerSect4M(), Prototype<start::CReducer>()),
          cap(model.GetCapSect4M(), Prototype<start::CCap>()),
          sliding(model.GetSLSupportSect4M(), SlidingSupportPrototype(),
                  &SetLimitForces<start::CSLSupport>),
          fixed(model.GetFixedSupportSect4M(), Prototype<start::CFixedSupport>(),
                &SetLimitForces<start::CFixedSupport>) {}

    SharedPrototype<start::CBend> bend;
    SharedPrototype<start::CStBranch> tee;
    SharedPrototype<start::CReducer> reducer;
    SharedPrototype<start::CCap> cap;
    RunPrototype<start::CSLSupport, double> sliding;
    RunPrototype<start::CFixedSupport, double> fixed;
};

// What a node's element is made of: the node, its number's text and its material (empty for
// a kind without one).
struct NodeElement {
    const StartNodeRecord& node;
    const start::KeyText& number;
    const std::wstring& material;
};

void MakeBend(const NodeElement& source, ElementPrototypes& prototypes) {
    const Quantities device(source.node.Device());
    const int radius = device.Int(Keys::s_RTurn);
    const double wall = device.Double(Keys::s_Thikness);
    const double diameter = device.Double(Keys::s_D);
    start::CBend& bend = prototypes.bend.Append();
    bend.SetSNode(source.number);
    bend.SetMaterial(source.material);
    bend.SetRadius(static_cast<double>(radius));
    bend.SetWeight(device.Double(Keys::s_M));
    bend.SetThickness_nom(std::trunc(wall));
    // Without a diameter the ratio has no value, and none is written.
    if (diameter > 0.0) bend.SetAllowThickness(wall / (2.0 * radius / diameter + 1.0));
}

void MakeBranch(const NodeElement& source, ElementPrototypes& prototypes) {
    const Quantities device(source.node.Device());
    start::CStBranch& tee = prototypes.tee.Append();
    tee.SetSnode(source.number);
    tee.SetMaterial(source.material);
    tee.SetWeight(device.Double(Keys::s_M));
    tee.SetThickness_Nom(device.Double(Keys::s_Thikness));
    tee.SetHeight_mound(device.Double(Keys::s_ConnectSide));
    tee.SetThickness_mound(device.Double(Keys::s_Thikness1));
    tee.SetRadius(device.Double(Keys::s_DConnect));
    tee.SetWidth(device.Double(Keys::s_BaseSide));
}

void MakeReducer(const NodeElement& source, ElementPrototypes& prototypes) {
    const Quantities device(source.node.Device());
    start::CReducer& reducer = prototypes.reducer.Append();
    reducer.SetSnode(source.number);
    reducer.SetMaterial(source.material);
    reducer.SetThickness_Nom(device.Double(Keys::s_Thikness));
    reducer.SetLength(device.Double(Keys::s_L));
    reducer.SetThickness_Nom2(device.Double(Keys::s_Thikness1));
    reducer.SetWeight(device.Double(Keys::s_M));
}

void MakeCap(const NodeElement& source, ElementPrototypes& prototypes) {
    prototypes.cap.Append().SetSnode(source.number);
}

void MakeSlidingSupport(const NodeElement& source, ElementPrototypes& prototypes) {
    const double force = Quantities(source.node.Device()).Double(Keys::s_Force) * 101.971621298;
    prototypes.sliding.Append(force).SetSnode(source.number);
}

void MakeFixedSupport(const NodeElement& source, ElementPrototypes& prototypes) {
    const double force = Quantities(source.node.Device()).Double(Keys::s_Force) * 1000.0;
    prototypes.fixed.Append(force).SetSnode(source.number);
}

using ElementMaker = void (*)(const NodeElement&, ElementPrototypes&);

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

// The row of the device kind; null for a kind that makes no element.
const ElementKind* FindElementKind(const CString& name) {
    for (const ElementKind& kind : kElementKinds)
        if (name == kind.kind) return &kind;
    return nullptr;
}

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
    // Each number's text once, for its node, the node's element and the pipes' ends there, in
    // node order: the nodes written are numbered on from 1, and a support standing on another
    // node takes that node's number.
    std::vector<start::KeyText> numbers;
    numbers.reserve(m_nodes.size());
    int written = 0;
    for (const StartNodeRecord& node : m_nodes) {
        if (node.standsOn == 0)
            numbers.emplace_back(++written);
        else
            numbers.push_back(numbers[static_cast<std::size_t>(node.standsOn) - 1]);
    }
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
                                      const std::vector<start::KeyText>& numbers) const {
    start::CPipeLotSect& lots = model.GetPipeLot4M();
    lots.Init();
    NetDesign design;
    const bool netFound = FindNetDesign(m_network, design);
    const double metres = m_plan.GetScale() / 1000.0;
    // What every section of the build takes.
    start::CPipeLot plain = Prototype<start::CPipeLot>();
    plain.SetMethod(Option<int>(L"xml-material-path"));
    std::optional<double> density;
    if (netFound) {
        plain.SetTemp(design.temperature);
        plain.SetPress(design.pressure);
        plain.SetPress_t(design.pressure * 1.25);
        plain.SetCategory(startvalues::GetPipeCategory(design.temperature, design.pressure));
        if (design.properties != nullptr)
            density = design.properties->GetDensity(design.temperature);
    }
    plain.SetKweldt(Option<double>(L"pipe-kweldt"));
    plain.SetKweldp(Option<double>(L"pipe-kweldp"));
    RunPrototype<start::CPipeLot, SectionValues> sections(lots, std::move(plain),
                                                          &SetSectionValues);
    // Pipes of one record follow each other: their values are read once a run, and the
    // material of one standard once a run of it. A piece split off a pipe takes the values read
    // for that pipe.
    const CString* standard = nullptr;
    const std::wstring* material = nullptr;
    std::vector<SectionValues> readValues;
    readValues.reserve(m_pipes.size());
    std::vector<std::size_t> valuesOf(m_pipes.size());
    const StartPipeRecord* lastRead = nullptr;
    // The values of the section appended last, where they stay (the values read never regrow):
    // the pipes of a run take the same, and need them compared with nothing.
    const SectionValues* appended = nullptr;
    // Pipes laid alike follow each other with the same offsets: each text is worked out once.
    start::RecentRealText offsetX;
    start::RecentRealText offsetY;
    start::RecentRealText offsetZ;
    for (std::size_t at = 0; at < m_pipes.size(); ++at) {
        const StartPipeRecord& record = m_pipes[at];
        if (record.gathered == at) {
            if (lastRead == nullptr || !ReadsAlike(record, *lastRead)) {
                if (const CString& gost = record.Pipe().GetParam(Keys::s_Gost);
                    standard == nullptr || gost != *standard) {
                    standard = &gost;
                    material = &Material(tracing::PipeInfo::s_DevName, gost);
                }
                ReadSectionValues(record, *material, density, readValues.emplace_back());
                lastRead = &record;
            }
            valuesOf[at] = readValues.size() - 1;
        }
        // START takes metres: the plan's drawing units become metres at its scale, the marks
        // are metres already. The texts are made before the section, so that their bytes are
        // stored by the time its keys copy them.
        const start::RealText& x = offsetX.For((record.end.x - record.start.x) * metres);
        const start::RealText& y = offsetY.For((record.end.y - record.start.y) * metres);
        const start::RealText& z = offsetZ.For(record.end.z - record.start.z);
        const SectionValues& values = readValues[valuesOf[record.gathered]];
        start::CPipeLot& lot =
            &values == appended ? sections.AppendAlike() : sections.Append(values);
        appended = &values;
        // Every end has its node by now.
        lot.SetPlace(numbers[static_cast<std::size_t>(record.startNode) - 1],
                     numbers[static_cast<std::size_t>(record.endNode) - 1], x, y, z);
        if (values.buried) {
            if (double level = 0.0; GroundLevel(m_plan, record.start, level))
                lot.SetZstart(level - record.start.z);
            if (double level = 0.0; GroundLevel(m_plan, record.end, level))
                lot.SetZend(level - record.end.z);
        }
    }
}

void CStartModelBuilder::FillNodesAndElements(start::CSTARTModel& model,
                                              const std::vector<start::KeyText>& numbers) const {
    model.GetBendSect4M().Init();
    model.GetStBranchSect4M().Init();
    model.GetReducerSect4M().Init();
    model.GetCapSect4M().Init();
    model.GetSLSupportSect4M().Init();
    model.GetFixedSupportSect4M().Init();
    ElementPrototypes prototypes(model);
    SharedPrototype<start::CNode> points(model.GetNodeSect4M(), NodePrototype());
    // The nodes of one kind come in runs: its row is looked up once a run.
    tracing::SharedText lastName;
    const ElementKind* kind = nullptr;
    for (const StartNodeRecord& node : m_nodes) {
        const start::KeyText& number = numbers[static_cast<std::size_t>(node.number) - 1];
        if (node.standsOn == 0) {
            start::CNode& point = points.Append();
            point.SetSnode(number);
            if (!node.shortName.IsEmpty()) point.SetShortName(node.shortName.str());
        }
        if (node.deviceName.IsEmpty()) continue;
        if (!(node.deviceName == lastName)) {
            lastName = node.deviceName;
            kind = FindElementKind(lastName);
        }
        if (kind == nullptr) continue;
        const std::wstring& material =
            kind->hasMaterial ? Material(kind->kind, node.Device().GetParam(Keys::s_Gost))
                              : kNoMaterial;
        kind->make({node, number, material}, prototypes);
    }
}

}  // namespace wl
