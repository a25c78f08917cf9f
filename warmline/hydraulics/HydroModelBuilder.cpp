/*
 * Turns the plan model's heat network into calculation records and reports which placed objects
 * those records miss or hold twice. Build loads the last calculation's file, then walks the trace
 * graph depth first, appending one record per object through the Add methods. The steps share
 * m_baseMark, which AddSource sets and the other height calculations subtract, so the start vertex
 * has to be handled before the rest. Nets, temperatures and loads come from the session host's
 * base model, while positions, marks and pipes come from the plan model. ObjectsLeftOut and
 * ConsumersConnectedTwice work afterwards on the finished records alone, counting them by type and
 * name.
 */
#include "warmline/hydraulics/HydroModelBuilder.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "bom/tracing/devices/PipeInfo.h"
#include "common/files/FilePaths.h"
#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/TextNumbers.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/PumpPlant.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "model/base/BaseModel.h"
#include "model/base/Consumer.h"
#include "model/base/ConsumerInfo.h"
#include "model/base/Net.h"
#include "model/base/Source.h"
#include "model/base/System.h"
#include "model/network/graph/TraceGraph.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/session/SessionHost.h"
#include "warmline/shell/PointHelpers.h"

namespace wl {

namespace {

using BaseModel::CBaseModel;
using BaseModel::CNet;
using zuluRunner::CZuluObject;

constexpr const wchar_t* kErrorTitle = L"Ошибка выполнения гидравлического расчета";
// AddSource compares this with the system's name exactly, so a system spelled differently is not
// found and the source fails the build.
constexpr const wchar_t* kHeatSupply = L"Теплоснабжение";
// Megapascals to metres of water head.
constexpr double kHeadPerPressure = 1000000.0 / 9806.65;

double Setting(const wchar_t* key) { return OptionValue<double>(L"hydro-calc-opt", key); }

// Null both when there is no session host and when the host gives no base model; callers test for
// the one null.
CBaseModel* GetModel() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetBaseModel() : nullptr;
}

// Without a session host the text is dropped, and the caller's false is then the only sign of
// failure.
void AddError(const wchar_t* text) {
    if (ISessionHost* host = GetSessionHost(); host != nullptr)
        host->AddError(kErrorTitle, text, 0);
}

// A source or consumer of the drawing that the base model cannot give its data fails the build:
// the row names it, or the user could not tell which of them to mend. False, for the step.
bool ObjectFails(const wchar_t* format, const CString& name) {
    CString text;
    text.Format(format, name.GetString());
    AddError(text.GetString());
    return false;
}

// The identifier goes in after Data2Info, so it replaces whatever the object itself may have put
// under that key. It is narrowed to int to match the %d format.
bool Write(const CZuluObject& object, long id, HydroRecord& record) {
    record.clear();
    if (!object.Data2Info(record)) return false;
    record[CZuluObject::IDkey].Format(L"%d", static_cast<int>(id));
    return true;
}

// The values a user gave the same object in the last calculation, its results cleared; a
// record that no longer reads counts as none, so the object starts from its defaults.
template <class Kind>
bool TakePrevious(const CPreviousRecords& previous, const CString& name, Kind& object) {
    // The type comes from the object being filled, so a source and a consumer of the same name
    // never take each other's values.
    const HydroRecord* found = previous.Find(name, object.GetObjType());
    if (found == nullptr) return false;
    // Reading goes into a separate object, because a read that fails halfway would otherwise leave
    // the caller's object partly overwritten instead of at its defaults.
    Kind taken;
    if (!taken.Info2Data(*found)) return false;
    taken.ResetResults();
    object = taken;
    return true;
}

// The two nets a source or consumer needs for its temperatures, borrowed from the base model and
// not owned here. AddSource and AddConsumer go no further until both are set.
struct NetPair {
    const CNet* supply = nullptr;
    const CNet* back = nullptr;
    bool Complete() const { return supply != nullptr && back != nullptr; }
};

// A supply net seen before the first return net replaces an earlier one.
void ScanNets(const CBaseModel& model, const BaseModel::CSystem& system, NetPair& nets,
              bool firstOnly) {
    // The pair is kept between calls, so a consumer's several systems can fill it together, and
    // the scan stops as soon as both are set. For nets in the order supply A, supply B, return C,
    // firstOnly gives A and C; without it the result is B and C.
    for (const LONG id : system.GetNets()) {
        if (nets.Complete()) return;
        const CNet* net = model.GetNetById(id);
        if (net == nullptr) continue;
        // A reference to the chosen slot, so the assignment below writes into the pair itself. Any
        // net without the from-source flag counts as a return net.
        const CNet*& role = net->GetFlags().m_FromSource ? nets.supply : nets.back;
        if (!firstOnly || role == nullptr) role = net;
    }
}

// Maps the drawing's laying kind to the exchange's number. A kind not listed returns `kept`, the
// value the segment object already holds.
int Laying(HeatingMainType::LAYING laying, int kept) {
    switch (laying) {
        case HeatingMainType::kChannelless:
            return 3;
        case HeatingMainType::kThroughChannel:
        case HeatingMainType::kNonThroughChannel:
            return 2;
        case HeatingMainType::kLowSupports:
        case HeatingMainType::kHighSupports:
        case HeatingMainType::kAlongWall:
        case HeatingMainType::kTrestle:
            return 1;
        default:
            return kept;
    }
}

// A record's type (its "ObjType" read as a number) and its "Name"; none without either.
std::optional<std::pair<long, CString>> TypeAndName(const HydroRecord& record) {
    const auto kind = record.find(CZuluObject::ObjTypeKey);
    const auto named = record.find(L"Name");
    if (kind == record.end() || named == record.end()) return std::nullopt;
    return std::pair{static_cast<long>(zuluRunner::TextToInt(kind->second.GetString())),
                     named->second};
}

}  // namespace

// On false the path is left as the caller passed it. An empty project file name counts as no
// project.
bool GetHydroExchangePath(CString& path) {
    ISessionHost* host = GetSessionHost();
    CString project;
    if (host == nullptr || !host->GetCurrProjectFile(project) || project.IsEmpty()) return false;
    path = cmnCommonFuncs::getPathByFile(project) + L"\\" +
           CString(zuluRunner::CHydroObjHolder::fileName.c_str());
    return true;
}

// The index holds positions in m_records, not pointers, so it stays right if the whole object is
// copied. try_emplace ignores a key already present, which is what makes Find return the first of
// several records with the same type and name.
CPreviousRecords::CPreviousRecords(HydroRecords records) : m_records(std::move(records)) {
    for (std::size_t at = 0; at < m_records.size(); ++at)
        if (auto key = TypeAndName(m_records[at])) m_first.try_emplace(std::move(*key), at);
}

// The pointer leads into m_records, so it is good only while this object lives.
const HydroRecord* CPreviousRecords::Find(const CString& name, long type) const {
    const auto found = m_first.find({type, name});
    return found == m_first.end() ? nullptr : &m_records[found->second];
}

namespace {

// The exchange's object types of the kinds the user places.
constexpr long kSourceType = 1;
constexpr long kConsumerType = 3;
constexpr long kPumpPlantType = 4;

// How an object of a kind the user places is told left out, with its type in the exchange: off
// every vertex of the trace, as the walk reaches only those, or on a network apart from the
// first source's. A pump station stands inside a segment, which the walk splits at it.
struct LeftOutLines {
    long type;
    const wchar_t* offVertex;  // takes the name; null for a kind inside segments
    const wchar_t* apart;      // takes the name, then the first source's
};

constexpr LeftOutLines kSourceLines{
    kSourceType, L"Источник \"%s\" подключен не в вершине трассы и в расчет не вошел.",
    L"Источник \"%s\" не связан трассой с источником \"%s\" и в расчет не вошел."};
constexpr LeftOutLines kConsumerLines{
    kConsumerType,
    L"Потребитель \"%s\" подключен не в вершине трассы и в расчет не вошел: подключите его в "
    L"конце ответвления.",
    L"Потребитель \"%s\" не связан трассой с источником \"%s\" и в расчет не вошел."};
// The null makes TellLeftOut use the second line for every station, whether or not its position is
// a vertex.
constexpr LeftOutLines kPumpPlantLines{
    kPumpPlantType, nullptr,
    L"Насосная станция \"%s\" не связана трассой с источником \"%s\" и в расчет не вошла."};

// How many records of each type and name the build made.
using BuiltCounts = std::map<std::pair<long, CString>, int>;

// Records lacking a type or a name are not counted. Sharing TypeAndName with CPreviousRecords
// keeps both look-ups on the same key.
BuiltCounts CountBuilt(const HydroRecords& records) {
    BuiltCounts counts;
    for (const HydroRecord& record : records)
        if (auto key = TypeAndName(record)) ++counts[std::move(*key)];
    return counts;
}

// Appends a line for each object of `objects` the records hold no object of its type for.
template <class Objects>
void TellLeftOut(const BuiltCounts& built, const CTraceGraph* graph, const Objects& objects,
                 const LeftOutLines& told, const CString& firstSource,
                 std::vector<CString>& lines) {
    for (const auto& object : objects) {
        // The match is by type and name, not position: one built record covers all model objects
        // of that type bearing that name.
        if (built.contains({told.type, CString(object.GetName())})) continue;
        // With no trace graph at all, sources and consumers are told as off a vertex. The two
        // formats take different numbers of names, so this choice also decides the arguments
        // passed below.
        const bool offVertex =
            told.offVertex != nullptr &&
            (graph == nullptr || graph->GetVertex(graph->FindVertex(object.GetPos())) == nullptr);
        CString line;
        if (offVertex)
            line.Format(told.offVertex, object.GetName());
        else
            line.Format(told.apart, object.GetName(), firstSource.GetString());
        lines.push_back(line);
    }
}

}  // namespace

std::vector<CString> ObjectsLeftOut(const CPlanModel& model, const HydroRecords& records) {
    std::vector<CString> lines;
    // The lines name the first source, and front() on an empty list is undefined, so a model
    // without sources gives no lines.
    if (model.GetSources().empty()) return lines;
    const BuiltCounts built = CountBuilt(records);
    const CTraceGraph* graph = model.GetTraceGraph();
    const CString first = model.GetSources().front().GetName();
    TellLeftOut(built, graph, model.GetSources(), kSourceLines, first, lines);
    TellLeftOut(built, graph, model.GetAbonents(), kConsumerLines, first, lines);
    TellLeftOut(built, graph, model.GetPumpPlants(), kPumpPlantLines, first, lines);
    return lines;
}

std::vector<CString> ConsumersConnectedTwice(const HydroRecords& records) {
    std::vector<CString> lines;
    // The map orders its keys by type and then by name, which gives the consumers' lines their
    // name order without a sort.
    for (const auto& [key, count] : CountBuilt(records)) {
        const auto& [type, name] = key;
        if (type != kConsumerType || count < 2) continue;
        CString line;
        line.Format(
            L"Потребитель \"%s\" подключен к трассе в %d точках, и его нагрузка учтена в "
            L"расчете в каждой.",
            name.GetString(), count);
        lines.push_back(line);
    }
    return lines;
}

// Records gather in a local vector and reach the caller only at the end, so any early return
// leaves the caller's records as they were.
bool CHydroModelBuilder::Build(HydroRecords& records) {
    CString path;
    if (m_model == nullptr || GetModel() == nullptr || !GetHydroExchangePath(path)) return false;
    HydroRecords last;
    HydroRecord system;
    // Without the file the objects only lose the user's earlier values.
    zuluRunner::CHydroObjHolder(path).Load(last, system);
    // `last` is moved from here and not used again; earlier values are reached through `previous`
    // from now on.
    const CPreviousRecords previous(std::move(last));

    const CTraceGraph* graph = m_model->GetTraceGraph();
    std::vector<std::size_t> edges;
    if (graph == nullptr || !graph->GetDFSEdgePath(m_startVertex, edges)) return false;
    // Vertex objects use their graph index as identifier. Stations inside segments are numbered
    // from the vertex count plus one, and segments start after a block as long as the model's
    // station list. With 5 vertices and 2 stations, the stations get 6 and 7 and the segments
    // start at 8.
    const long vertexCount = static_cast<long>(graph->GetVertexMap().size());
    long pumpId = vertexCount + 1;
    long segmentId = vertexCount + 1 + static_cast<long>(m_model->GetPumpPlants().size());

    HydroRecords built;
    built.emplace_back();
    // The start vertex goes first: when a source stands there, AddSource sets m_baseMark before
    // any other object's height is taken from it.
    if (!AddVertexObject(previous, m_startVertex, built.back())) return false;
    std::set<std::size_t> visited{static_cast<std::size_t>(m_startVertex)};

    for (const std::size_t index : edges) {
        const CEdge* edge = graph->GetEdge(index);
        std::size_t from = 0;
        std::size_t to = 0;
        if (edge == nullptr || !graph->GetEdgeVertexes(index, from, to)) return false;
        // Turns the edge so that `from` is the end already reached. If the graph gives 7 and 3 and
        // only 3 has been visited, the segment runs from 3 to 7. When both ends are visited the
        // graph's own order stays.
        if (!visited.contains(from)) std::swap(from, to);
        const CVertex* fromVertex = graph->GetVertex(from);
        if (fromVertex == nullptr || graph->GetVertex(to) == nullptr) return false;
        const CHeatMainSegment& segment = edge->GetSegment();

        // Stations at the edge's ends are its vertices' objects already.
        std::vector<const PumpPlantInfo*> found;
        m_model->GetPumpPlantsOnSegment(kest::cad::ToAcGe(segment.GetStart()),
                                        kest::cad::ToAcGe(segment.GetEnd()), found);
        // Keyed by distance from the `from` vertex, so the stations come out in the order the walk
        // meets them, whichever way the segment was drawn. It must therefore be filled after the
        // swap above.
        std::map<double, const PumpPlantInfo*> inside;
        for (const PumpPlantInfo* plant : found) {
            if (IsEqualPoint(plant->GetPos(), segment.GetStart()) ||
                IsEqualPoint(plant->GetPos(), segment.GetEnd()))
                continue;
            inside[plant->GetPos().distanceTo(fromVertex->GetPos())] = plant;
        }
        long begin = static_cast<long>(from);
        // Each station ends one piece and begins the next. For an edge from 0 to 1 with two
        // stations inside, and numbering from 6 and 8, the records are segment 8 (0 to 6), station
        // 6, segment 9 (6 to 7), station 7, and then segment 10 (7 to 1) from the call after the
        // loop.
        for (const auto& [distance, plant] : inside) {
            built.emplace_back();
            if (!AddSegment(segment, begin, pumpId, segmentId++, built.back())) return false;
            built.emplace_back();
            if (!AddPumpPlant(previous, *plant, pumpId, built.back())) return false;
            begin = pumpId++;
        }
        // The last piece, up to the far vertex; with no station inside it is the whole edge.
        built.emplace_back();
        if (!AddSegment(segment, begin, static_cast<long>(to), segmentId++, built.back()))
            return false;
        // An edge closing a ring adds its segment only.
        if (!visited.insert(to).second) continue;
        built.emplace_back();
        if (!AddVertexObject(previous, to, built.back())) return false;
    }
    records = std::move(built);
    return true;
}

// The first match by position wins, in the order source, consumer, pump station; a vertex with
// none of them becomes a plain node. A matched object that fails is not replaced by a node: its
// false stops the build.
bool CHydroModelBuilder::AddVertexObject(const CPreviousRecords& previous, std::size_t vertex,
                                         HydroRecord& record) {
    record.clear();
    const CVertex* found =
        m_model->GetTraceGraph() ? m_model->GetTraceGraph()->GetVertex(vertex) : nullptr;
    if (found == nullptr) return false;
    const CPoint2d& position = found->GetPos();
    const long id = static_cast<long>(vertex);
    for (const AbonentInfo& source : m_model->GetSources())
        if (IsEqualPoint(source.GetPos(), position)) return AddSource(previous, source, id, record);
    for (const AbonentInfo& consumer : m_model->GetAbonents())
        if (IsEqualPoint(consumer.GetPos(), position))
            return AddConsumer(previous, consumer, id, record);
    for (const PumpPlantInfo& plant : m_model->GetPumpPlants())
        if (IsEqualPoint(plant.GetPos(), position))
            return AddPumpPlant(previous, plant, id, record);
    return AddNode(m_model->GetVertexMark(vertex), id, record);
}

bool CHydroModelBuilder::AddSource(const CPreviousRecords& previous, const AbonentInfo& source,
                                   long id, HydroRecord& record) {
    record.clear();
    const CBaseModel* model = GetModel();
    if (!source.IsSource() || model == nullptr) return false;
    const BaseModel::CSource* found = model->GetSourceById(model->GetSourceId(source.GetName()));
    if (found == nullptr)
        return ObjectFails(L"Источник \"%s\" не найден в базовой модели проекта.",
                           source.GetName());
    const BaseModel::CSystem* heating = nullptr;
    // Takes the first heat supply system of the source; systems of other names are passed over, as
    // are identifiers the model does not resolve.
    for (const LONG systemId : found->GetSystems()) {
        const BaseModel::CSystem* system = model->GetSystemById(systemId);
        if (system != nullptr && system->GetName() == kHeatSupply) {
            heating = system;
            break;
        }
    }
    if (heating == nullptr)
        return ObjectFails(L"У источника \"%s\" в базовой модели нет системы \"Теплоснабжение\".",
                           source.GetName());
    NetPair nets;
    ScanNets(*model, *heating, nets, false);
    if (!nets.Complete())
        return ObjectFails(
            L"В системе \"Теплоснабжение\" источника \"%s\" нет подающей и обратной сетей.",
            source.GetName());

    zuluRunner::termo::CTermoSource object;
    // These defaults apply only when no earlier record was taken, so values the user changed in
    // the last calculation survive. Everything set after this block is written anew on each build.
    if (!TakePrevious(previous, source.GetName(), object)) {
        object.SetNist(1);
        object.SetThz_r(16.0);
        object.SetQmax(50.0);
    }
    object.SetName(source.GetName());
    // Heights are relative to the source: with a source mark of 120 its own height becomes 0, and
    // a node at 123.5 gets 3.5. The assignment must precede the subtraction below.
    m_baseMark = source.GetMark();
    object.SetH_geo(source.GetMark() - m_baseMark);
    // Without climate data the temperature stays as the earlier record or the object's own default
    // left it.
    if (const CClimatData* climate = m_model->GetClimatData(); climate != nullptr)
        object.SetTsg_nv(climate->GetMidT());
    const double supply = nets.supply->GetProjectionTemperature();
    object.SetTsg_pod(supply);
    object.SetT1_r(supply);
    object.SetT1_t(supply);
    object.SetTsg_obr(nets.back->GetProjectionTemperature());
    // A projection pressure of 0.6 becomes about 61.2 metres of head.
    object.SetH_ras(nets.supply->GetProjectionPressure() * kHeadPerPressure);
    object.SetH_obr(nets.back->GetProjectionPressure() * kHeadPerPressure);
    return Write(object, id, record);
}

bool CHydroModelBuilder::AddConsumer(const CPreviousRecords& previous, const AbonentInfo& consumer,
                                     long id, HydroRecord& record) {
    record.clear();
    const CBaseModel* model = GetModel();
    if (consumer.IsSource() || model == nullptr) return false;
    const BaseModel::CConsumer* found =
        model->GetConsumerById(model->GetConsumerId(consumer.GetName()));
    if (found == nullptr)
        return ObjectFails(L"Потребитель \"%s\" не найден в базовой модели проекта.",
                           consumer.GetName());
    if (found->GetSystemsPropMap().empty())
        return ObjectFails(L"У потребителя \"%s\" в базовой модели не заданы нагрузки систем.",
                           consumer.GetName());
    // The loads and scheme come from the first entry of the property map only; begin() is valid
    // because the empty map was refused above.
    const BaseModel::SystemProp& loads = found->GetSystemsPropMap().begin()->second;
    NetPair nets;
    // The first supply and first return net found across all the consumer's systems are kept, so
    // the two may come from different systems.
    for (const LONG systemId : found->GetContainingId())
        if (const BaseModel::CSystem* system = model->GetSystemById(systemId); system != nullptr)
            ScanNets(*model, *system, nets, true);
    if (!nets.Complete())
        return ObjectFails(
            L"В системах потребителя \"%s\" в базовой модели нет подающей и обратной сетей.",
            consumer.GetName());

    const double t1 = nets.supply->GetProjectionTemperature();
    zuluRunner::termo::CCustomer object;
    // Three of these defaults follow the supply temperature: at 95 they are 89, 91 and 88. An
    // earlier record keeps its own values instead, even if the supply temperature has changed
    // since.
    if (!TakePrevious(previous, consumer.GetName(), object)) {
        object.SetThv(26.0);
        object.SetT2_r(t1 - 6);
        object.SetT3_r(t1 - 4);
        object.SetTvso_r(26.0);
        object.SetHso_r(1.0);
        object.SetTvsv_r(26.0);
        object.SetTgv(60.0);
        object.SetHsv_r(1.0);
        object.SetNsec_so(1);
        object.SetHsec_so(0.5);
        object.SetNgr_so(1);
        object.SetT1to_so(t1 - 7);
        object.SetNsec_niz(1);
        object.SetNgr_niz(1);
        object.SetHsec_niz(0.5);
        object.SetNsec_verh(1);
        object.SetNgr_verh(1);
        object.SetHsec_verh(0.5);
        object.SetDsop_u(10.0);
    }
    // From here on the fields follow the plan and base models whether or not an earlier record was
    // taken, so edits to the drawing or the loads reach the next calculation.
    object.SetName(consumer.GetName());
    object.SetH_geo(consumer.GetMark() - m_baseMark);
    object.SetHzdan(consumer.GetHeight());
    object.SetN_schem(static_cast<int>(loads.m_Scheme));
    object.SetQo_r(loads.m_HeatLoad);
    object.SetQsv_r(loads.m_VentLoad);
    object.SetQgv_sred(loads.m_HotWaterLoad);
    object.SetNjil(found->GetInfo().GetUsers());
    object.SetT1_r(t1);
    object.SetT2r_obr(nets.back->GetProjectionTemperature());
    return Write(object, id, record);
}

bool CHydroModelBuilder::AddPumpPlant(const CPreviousRecords& previous, const PumpPlantInfo& plant,
                                      long id, HydroRecord& record) {
    record.clear();
    zuluRunner::termo::CPumpPlant object;
    // The result is ignored on purpose of the flow: a station without an earlier record simply
    // keeps the object's defaults, and the fields below are set in both cases.
    TakePrevious(previous, plant.GetName(), object);
    object.SetName(plant.GetName());
    object.SetH_geo(plant.GetMark() - m_baseMark);
    object.SetHpod(plant.GetPodPress());
    object.SetHobr(plant.GetObrPress());
    return Write(object, id, record);
}

// Nodes are given no name, so there is nothing to look up among the earlier records; only the
// height relative to m_baseMark is set.
bool CHydroModelBuilder::AddNode(double elevation, long id, HydroRecord& record) {
    record.clear();
    zuluRunner::termo::CNode object;
    object.SetH_geo(elevation - m_baseMark);
    return Write(object, id, record);
}

// `begin` and `end` are the identifiers of the records at the two ends, either graph vertices or
// stations inside the edge, so they must match the ones Build gave those records.
bool CHydroModelBuilder::AddSegment(const CHeatMainSegment& segment, long begin, long end, long id,
                                    HydroRecord& record) {
    record.clear();
    using zuluRunner::termo::CTrassSegment;
    CTrassSegment object;
    object.SetZarost_pod(Setting(L"zarost_pod"));
    object.SetZarost_obr(Setting(L"zarost_obr"));
    object.SetKe_pod(Setting(L"ke_pod"));
    object.SetKe_obr(Setting(L"ke_obr"));
    object.SetKz_pod(Setting(L"kz_pod"));
    object.SetKz_obr(Setting(L"kz_obr"));
    object.SetKe_con_pod(Setting(L"ke_con_pod"));
    object.SetKe_con_obr(Setting(L"ke_con_obr"));
    object.SetBegin_uch(begin);
    object.SetEnd_uch(end);
    object.SetL(segment.GetLengthMeter());
    // Passing the object's current value as the fallback leaves its own default in place for a
    // laying kind that Laying does not list.
    object.SetProklad(static_cast<CTrassSegment::ProkladType>(
        Laying(segment.GetLaying(), static_cast<int>(object.GetProklad()))));

    const CPoint2d& start = segment.GetStart();
    const CPoint2d& finish = segment.GetEnd();
    // Pipes are looked up at the middle of the whole edge, away from its ends: (0, 0) and (10, 4)
    // give (5, 2). All pieces of an edge split by stations therefore get the same pipes.
    const AcGePoint2d middle((start.x + finish.x) / 2.0, (start.y + finish.y) / 2.0);
    std::map<CString, tracing::PipeInfo> pipes;
    if (!m_model->GetNetPipesAt(middle, pipes)) {
        AddError(L"Фрагменту трассы не задан номер сечение либо сечения с таким номером нет.");
        return false;
    }
    if (pipes.size() < 2) {
        AddError(L"Количество сетей в трассе меньше 2-х.");
        return false;
    }
    const CBaseModel* model = GetModel();
    // Pipes are matched to nets by marking, and a marking the base model does not know is skipped.
    // When several pipes share a role, the last in marking order sets the diameter.
    for (const auto& [marking, pipe] : pipes) {
        const CNet* net =
            model != nullptr ? model->GetNetById(model->GetNetId(marking.GetString())) : nullptr;
        if (net == nullptr) continue;
        // Diameters go out in metres: DN 300 is written as 0.3.
        if (net->GetFlags().m_FromSource)
            object.SetDpod(pipe.GetDN() / 1000.0);
        else
            object.SetDobr(pipe.GetDN() / 1000.0);
    }
    return Write(object, id, record);
}

}  // namespace wl
