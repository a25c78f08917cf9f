// The calculation's records of a plan model built in the session, over a base model read
// from the example file with its heating system named as the calculation asks.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "converters/zulu/HydroObjHolder.h"
#include "model/base/BaseModel.h"
#include "model/base/BaseModelArchiver.h"
#include "model/base/BaseModelConfig.h"
#include "model/base/Consumer.h"
#include "model/base/Source.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/hydraulics/HydroModelBuilder.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace {

using wl::CHydroModelBuilder;
using wl::HydroRecord;
using wl::HydroRecords;

// Runs CHydroModelBuilder over a small network drawn in a test session and checks the flat list of
// key and value records it gives. The HydroModel fixture loads a base model. A test then calls
// Model() to draw the segments and afterwards adds sources, consumers and pumps to the same plan
// model. Build() starts the walk at the vertex at (0, 0), so each fixture test puts its first
// source there. A successful build replaces what the list held, while a failed one leaves it as it
// was and, in the tests that look, puts one row into host.errors.
struct Segment {
    double x1, y1, x2, y2;
    int laying = 0;
    const wchar_t* section = L"12";
};

// Holds the base model, the section and the plan model for the whole test, because the host and
// the plan model are given their addresses.
class HydroModel : public drafttest::DraftDrawing {
protected:
    HydroModel() {
        std::ifstream in(KEST_EXAMPLE_DATA "/Модель.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::string model = text.str();
        const std::string heating = "n=\"Отопление\"";
        // The system is renamed in the text before loading. If the file could not be read or
        // lacked the name, find() would give npos and replace() would throw std::out_of_range, so
        // the fixture never goes on with an unprepared model.
        model.replace(model.find(heating), heating.size(), "n=\"Теплоснабжение\"");
        const auto file = folder.Path() / "Модель.xml";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the archiver opens the file.
        std::ofstream(file) << model;
        wl::BaseModel::CBaseModelArchiver archiver(platform::Utf8ToWide(file.string()).c_str(),
                                                   baseModel);
        // EXPECT, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(archiver.Load());
        host.baseModel = &baseModel;
        host.inProject = true;
        host.projectFile =
            CString(platform::Utf8ToWide((folder.Path() / "Сеть.prj").string()).c_str());
        // Lies beside the project file. Tests write this path to stand for the records of an
        // earlier calculation.
        exchange = folder.Path() / "ГидроРасчет.xml";
        // The names come from the first rows of the base model's tables, so that the builder finds
        // the data of the objects placed under them. Both tables must have a row.
        sourceName = baseModel.GetSourceTable().front().GetMarking().c_str();
        consumerName = baseModel.GetConsumerTable().front().GetGenPlanPos().c_str();
    }

    // Draws the segments, loads the drawing as a draft and gives each trace object its section
    // number and laying. It has to run before Vertex() or Build(), which need the graph.
    wl::CPlanModel& Model(const std::vector<Segment>& segments) {
        OpenNew();
        for (const Segment& s : segments) AddTrace(s.x1, s.y1, s.x2, s.y2);
        wl::CWLDraft& loaded = LoadDraft();
        for (const auto& object : loaded.GetTraceCollection().GetObjects())
            for (const Segment& s : segments) {
                const auto start = object->GetSegment().GetStart();
                // An object is matched to its description by its start point alone, compared
                // exactly. When two segments share a start, the one listed last sets the values
                // for both; the two branches from (100, 0) in a later test can share one because
                // their settings are equal.
                if (start.x != s.x1 || start.y != s.y1) continue;
                object->GetSegment().SetSectionNumber(s.section);
                object->GetSegment().SetLaying(s.laying);
            }
        model.SetDraft(&loaded);
        // The model takes the section's address, so the section is a member declared before the
        // model and destroyed after it.
        model.GetTraceCuts().push_back(&section);
        model.SetState(wl::CPlanModel::kComplete);
        return model;
    }

    // An empty name stands for the base model's first source. The order of calls matters when
    // there are several, as the first one added is where the calculation starts.
    void Source(double x, double y, const CString& name = {}) {
        wl::AbonentInfo source;
        source.SetIsSource(true);
        source.SetName(name.IsEmpty() ? sourceName : name);
        source.SetPos({x, y});
        model.GetSources().push_back(source);
    }
    void Consumer(double x, double y, const CString& name) {
        wl::AbonentInfo consumer;
        consumer.SetName(name);
        consumer.SetPos({x, y});
        // Comes out as the consumer's Hzdan, "27,0".
        consumer.SetHeight(27.0);
        model.GetAbonents().push_back(consumer);
    }
    void Pump(double x, double y, const wchar_t* name) {
        wl::PumpPlantInfo pump;
        pump.SetName(name);
        pump.SetPos({x, y});
        // Comes out as the pump record's Hpod, "12,0".
        pump.SetPodPress(12.0);
        pump.SetObrPress(3.0);
        model.GetPumpPlants().push_back(pump);
    }

    // Gives the number that the builder also writes as the ID of the object standing on that
    // vertex, so tests compare against it and do not assume a numbering.
    std::size_t Vertex(double x, double y) const {
        return model.GetTraceGraph()->FindVertex({x, y});
    }
    bool Build(HydroRecords& records) {
        return CHydroModelBuilder(Vertex(0, 0), &model).Build(records);
    }

    static std::wstring Value(const HydroRecord& record, const wchar_t* key) {
        const auto found = record.find(key);
        return found != record.end() ? std::wstring(found->second.GetString()) : L"<none>";
    }
    // Joins the ObjType of each record in order, so one string checks both the count and the
    // sequence: 1 is a source, 2 a node, 3 a consumer, 4 a pump station and 6 a segment.
    static std::wstring Kinds(const HydroRecords& records) {
        std::wstring kinds;
        for (const HydroRecord& record : records) kinds += Value(record, L"ObjType");
        return kinds;
    }

    // Declared before baseModel, which is constructed from it; members are initialised in the
    // order of declaration.
    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel baseModel{config};
    wl::CTraceCutProject section = sectiontest::Project();
    wl::CPlanModel model;
    std::filesystem::path exchange;
    CString sourceName;
    CString consumerName;
};

TEST_F(HydroModel, TwoPumpStationsSplitTheirEdgeNearestFirstAndChainTheIdentifiers) {
    // Drawn from the consumer's end, so the walk turns the edge round.
    Model({{100, 0, 0, 0}});
    Source(0, 0);
    Consumer(100, 0, consumerName);
    // The farther station is added first, so the expected order 30, 70 can only come from the
    // distance to the source, not from the order of adding.
    Pump(70, 0, L"НС-2");
    Pump(30, 0, L"НС-1");
    HydroRecords records;
    ASSERT_TRUE(Build(records)) << CommandLine();
    // Source, piece, station, piece, station, piece, consumer: two stations cut one edge into
    // three pieces.
    ASSERT_EQ(Kinds(records), L"1646463");
    const std::wstring source = std::to_wstring(Vertex(0, 0));
    const std::wstring consumer = std::to_wstring(Vertex(100, 0));
    // Two vertices: pumps from 3, pieces from 3 + 2 pump records.
    const std::vector<std::vector<std::wstring>> chain = {
        {L"5", source, L"3"}, {L"6", L"3", L"4"}, {L"7", L"4", consumer}};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Pieces stand at 1, 3 and 5, with the stations between them at 2 and 4.
        const HydroRecord& piece = records[1 + 2 * i];
        EXPECT_EQ(Value(piece, L"ID"), chain[i][0]);
        EXPECT_EQ(Value(piece, L"Begin_uch"), chain[i][1]);
        EXPECT_EQ(Value(piece, L"End_uch"), chain[i][2]);
        // Every piece carries the whole edge's length.
        EXPECT_EQ(Value(piece, L"L"), Value(records[1], L"L"));
        EXPECT_EQ(Value(piece, L"Proklad"), L"3");
        EXPECT_EQ(Value(piece, L"Kz_pod"), L"1,05");
    }
    EXPECT_EQ(Value(records[2], L"Name"), L"НС-1");
    EXPECT_EQ(Value(records[2], L"ID"), L"3");
    EXPECT_EQ(Value(records[2], L"Hpod"), L"12,0");
    EXPECT_EQ(Value(records[4], L"Name"), L"НС-2");
    EXPECT_EQ(Value(records[0], L"ID"), source);
    EXPECT_EQ(Value(records[0], L"H_geo"), L"0,0");
    EXPECT_EQ(Value(records[0], L"T1_r"), L"150,0");
    EXPECT_EQ(Value(records[0], L"Tsg_obr"), L"70,0");
    // 1.6 MPa as metres of head.
    EXPECT_EQ(Value(records[0], L"H_ras"), L"163,15459408");
    EXPECT_EQ(Value(records[0], L"Nist"), L"1");
    EXPECT_EQ(Value(records[6], L"ID"), consumer);
    EXPECT_EQ(Value(records[6], L"Hzdan"), L"27,0");
    EXPECT_EQ(Value(records[6], L"Qo_r"), L"0,986672");
    EXPECT_EQ(Value(records[6], L"Njil"), L"270");
    EXPECT_EQ(Value(records[6], L"T2_r"), L"144,0");
    EXPECT_EQ(Value(records[6], L"Tvso_r"), L"26,0");
}

// With the station on the vertex shared by two edges, its record takes the place of the node's and
// keeps the vertex number as ID. Both edges stay whole, so no extra identifiers are handed out.
TEST_F(HydroModel, AStationOnAVertexIsThatVertexsObjectAndSplitsNothing) {
    Model({{0, 0, 50, 0}, {50, 0, 100, 0}});
    Source(0, 0);
    Consumer(100, 0, consumerName);
    Pump(50, 0, L"НС-1");
    HydroRecords records;
    ASSERT_TRUE(Build(records));
    ASSERT_EQ(Kinds(records), L"16463");
    EXPECT_EQ(Value(records[2], L"ID"), std::to_wstring(Vertex(50, 0)));
    EXPECT_EQ(Value(records[3], L"Begin_uch"), std::to_wstring(Vertex(50, 0)));
}

TEST_F(HydroModel, TheSourcesOutdoorTemperatureIsTheClimatesYearlyMean) {
    Model({{0, 0, 100, 0}});
    Source(0, 0);
    HydroRecords records;
    ASSERT_TRUE(Build(records));
    // Kept to show that the value really changes: if the default were already 4,25, the check
    // after setting the climate would prove nothing.
    const std::wstring without = Value(records[0], L"Tsg_nv");
    wl::CClimatData climate;
    climate.midT = 4.25;
    model.SetClimate(L"Город", climate);
    // Built into the same list. Reading the new value at index 0 relies on a successful build
    // replacing the earlier records.
    ASSERT_TRUE(Build(records));
    EXPECT_EQ(Value(records[0], L"Tsg_nv"), L"4,25");
    EXPECT_NE(without, L"4,25");
}

// Three edges join three vertices. The first two edges each bring a new node, while the third
// returns to a vertex already recorded and so adds a 6 without a 2 after it.
TEST_F(HydroModel, ARingsClosingEdgeAddsItsSegmentOnly) {
    Model({{0, 0, 50, 0}, {50, 0, 50, 50}, {50, 50, 0, 0}});
    Source(0, 0);
    HydroRecords records;
    ASSERT_TRUE(Build(records));
    // The source, then per edge its segment, and a node for each vertex reached first.
    EXPECT_EQ(Kinds(records), L"162626");
}

TEST_F(HydroModel, AUsersEditedValueSurvivesWhileTheDrawingsValuesAreRefreshed) {
    Model({{0, 0, 100, 0}});
    Source(0, 0);
    Consumer(100, 0, consumerName);
    HydroRecords first;
    ASSERT_TRUE(Build(first));
    ASSERT_EQ(Kinds(first), L"163");
    // Three edits of different nature: Tvso_r is the user's input and must be kept, H_geo comes
    // from the drawing and H_pod is a result, so both must be set anew.
    first[2][L"Tvso_r"] = L"30,5";
    first[2][L"H_geo"] = L"99,0";
    first[2][L"H_pod"] = L"55,0";
    ASSERT_TRUE(
        zuluRunner::CHydroObjHolder(CString(platform::Utf8ToWide(exchange.string()).c_str()))
            .Save(first, {}));
    HydroRecords second;
    ASSERT_TRUE(Build(second));
    EXPECT_EQ(Value(second[2], L"Tvso_r"), L"30,5");
    // Off any terrain the consumer and the source both lack a ground mark.
    EXPECT_EQ(Value(second[2], L"H_geo"), L"0,0");
    EXPECT_EQ(Value(second[2], L"H_pod"), L"0,0");
    // Under another name the consumer starts from the defaults again.
    model.GetAbonents().front().SetName(baseModel.GetConsumerTable()[1].GetGenPlanPos().c_str());
    HydroRecords renamed;
    // The exchange file still holds the edited record under the old name, so the lookup misses and
    // the edit does not pass to another consumer.
    ASSERT_TRUE(Build(renamed));
    EXPECT_EQ(Value(renamed[2], L"Tvso_r"), L"26,0");
}

TEST_F(HydroModel, ADamagedExchangeFileOnlyLosesTheEarlierValues) {
    Model({{0, 0, 100, 0}});
    Source(0, 0);
    Consumer(100, 0, consumerName);
    // The XML breaks off inside an element. The build must still succeed and give the usual
    // records, just without values carried over.
    std::ofstream(exchange) << "<zuluBridge><obj><ObjType>3";
    HydroRecords records;
    EXPECT_TRUE(Build(records));
    EXPECT_EQ(Kinds(records), L"163");
}

// One way for a segment to lack two nets: the section number it carries, whether the sample
// section loses its second net, and the error text expected.
struct CutCase {
    const wchar_t* section;
    bool oneNet;
    const wchar_t* text;
};

// HydroModel is a plain fixture, so the parameter is added through WithParamInterface, not
// TestWithParam.
class HydroModelCuts : public HydroModel, public testing::WithParamInterface<CutCase> {};

TEST_P(HydroModelCuts, ASegmentWithoutTwoNetsFailsTheBuildWithOneErrorRecord) {
    if (GetParam().oneNet) section.GetNets().erase(section.GetNets().begin() + 1);
    Model({{0, 0, 100, 0, 0, GetParam().section}});
    Source(0, 0);
    Consumer(100, 0, consumerName);
    // A record put in beforehand shows that a failed build neither clears the list nor appends to
    // it.
    HydroRecords records = {{{L"kept", L"1"}}};
    EXPECT_FALSE(Build(records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Value(records[0], L"kept"), L"1");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].title, CString(L"Ошибка выполнения гидравлического расчета"));
    EXPECT_EQ(host.errors[0].text, CString(GetParam().text));
    EXPECT_EQ(host.errors[0].kind, 0);
}

// "12" is the sample's own section and fails only once a net is erased; "99" matches no section,
// so the nets are left alone.
INSTANTIATE_TEST_SUITE_P(Cuts, HydroModelCuts,
                         testing::Values(CutCase{L"12", true,
                                                 L"Количество сетей в трассе меньше 2-х."},
                                         CutCase{L"99", false,
                                                 L"Фрагменту трассы не задан номер сечение либо "
                                                 L"сечения с таким номером нет."}));

// Laying 0 gives kind 3, layings 1 and 2 give kind 2, and 3 to 6 give kind 1.
TEST_F(HydroModel, TheLayingGivesTheKindOfLaying) {
    const std::vector<std::pair<int, const wchar_t*>> layings = {
        {0, L"3"}, {1, L"2"}, {2, L"2"}, {3, L"1"}, {4, L"1"}, {5, L"1"}, {6, L"1"}};
    std::vector<Segment> segments;
    // The segments run end to end, 10 units each, so every start is distinct and Model() gives
    // each its own laying.
    for (std::size_t i = 0; i < layings.size(); ++i)
        segments.push_back({10.0 * i, 0, 10.0 * (i + 1), 0, layings[i].first});
    Model(segments);
    Source(0, 0);
    HydroRecords records;
    ASSERT_TRUE(Build(records));
    // After the source, segments and nodes alternate, so segment i is at 1 + 2i: laying 3 is read
    // from record 7.
    for (std::size_t i = 0; i < layings.size(); ++i)
        EXPECT_EQ(Value(records[1 + 2 * i], L"Proklad"), layings[i].second) << i;
}

TEST_F(HydroModel, ASourceWithoutTheHeatSupplySystemOrOutsideAProjectFails) {
    Model({{0, 0, 100, 0}});
    Source(0, 0);
    HydroRecords records;
    ASSERT_TRUE(Build(records));
    host.inProject = false;
    EXPECT_FALSE(Build(records));
    // Put back so that the next failure can only come from the base model.
    host.inProject = true;
    // The example's system is named "Отопление".
    wl::BaseModel::CBaseModel example{config};
    // The empty wide literal makes the whole joined literal wide; the macro itself is narrow, as
    // its use with ifstream shows.
    ASSERT_TRUE(
        wl::BaseModel::CBaseModelArchiver(L"" KEST_EXAMPLE_DATA "/Модель.xml", example).Load());
    host.baseModel = &example;
    // The first build filled the list, so it is emptied to show that the failing one adds nothing.
    records.clear();
    EXPECT_FALSE(Build(records));
    EXPECT_TRUE(records.empty());
    host.baseModel = nullptr;
    EXPECT_FALSE(Build(records));
}

// A source or consumer that the base model cannot give its data fails the build with a row of
// the palette naming it: one the base model no longer holds, or a source whose system is not
// named as the calculation asks.
TEST_F(HydroModel, AnObjectTheBaseModelCannotGiveIsNamedInThePalette) {
    Model({{0, 0, 100, 0}});
    Source(0, 0);
    Consumer(100, 0, L"Снесенный дом");
    HydroRecords records;
    // Drops whatever drawing and loading may have reported, so that the count below is the build's
    // own.
    host.errors.clear();
    EXPECT_FALSE(Build(records));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].title, CString(L"Ошибка выполнения гидравлического расчета"));
    EXPECT_EQ(host.errors[0].text,
              CString(L"Потребитель \"Снесенный дом\" не найден в базовой модели проекта."));

    // The example's system is named "Отопление".
    wl::BaseModel::CBaseModel example{config};
    ASSERT_TRUE(
        wl::BaseModel::CBaseModelArchiver(L"" KEST_EXAMPLE_DATA "/Модель.xml", example).Load());
    host.baseModel = &example;
    host.errors.clear();
    EXPECT_FALSE(Build(records));
    // The consumer is still unknown here, yet one row is expected: the build stops at the first
    // object that fails, and the walk begins with the source.
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].text, L"У источника \"" + sourceName +
                                       L"\" в базовой модели нет системы \"Теплоснабжение\".");
}

// The calculation runs from the first source over the trace's vertices: what lies on a network of
// its own, or is connected inside a segment, is named, and what the walk reaches, a pump station
// inside a segment included, is not.
TEST_F(HydroModel, ObjectsTheWalkFromTheFirstSourceMissesAreTold) {
    // Two parallel traces with no common vertex; only the one at y = 0 is reachable from the first
    // source.
    Model({{0, 0, 100, 0}, {0, 50, 100, 50}});
    Source(0, 0);
    Consumer(100, 0, consumerName);
    Pump(50, 0, L"НС-1");
    Source(0, 50, L"К-2");
    Consumer(100, 50, L"Баня");
    Pump(50, 50, L"НС-2");
    // Inside the segment, not at its end. A pump station there splits the edge, but a consumer
    // does not, so this one is left out although its trace is reached.
    Consumer(70, 0, L"Гараж");
    HydroRecords records;
    // Objects left out do not fail the build; they are told separately by ObjectsLeftOut.
    ASSERT_TRUE(Build(records));
    const CString tail = L"\" и в расчет не ";
    // The messages come as sources, consumers, then pump stations, whatever the order in which the
    // test added them.
    EXPECT_EQ(
        wl::ObjectsLeftOut(model, records),
        (std::vector<CString>{
            L"Источник \"К-2\" не связан трассой с источником \"" + sourceName + tail + L"вошел.",
            L"Потребитель \"Баня\" не связан трассой с источником \"" + sourceName + tail +
                L"вошел.",
            L"Потребитель \"Гараж\" подключен не в вершине трассы и в расчет не вошел: подключите "
            L"его в конце ответвления.",
            L"Насосная станция \"НС-2\" не связана трассой с источником \"" + sourceName + tail +
                L"вошла."}));
}

// One base-model consumer connected at two branch ends is calculated twice: it is told, a consumer
// connected once is not.
TEST_F(HydroModel, AConsumerConnectedAtTwoPointsIsTold) {
    // A trunk along y = 0 with branches up at x = 100 and x = 150, each ending in a vertex for the
    // consumer.
    Model({{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 0, 150, 0}, {150, 0, 150, 50}});
    Source(0, 0);
    Consumer(100, 50, consumerName);
    Consumer(150, 50, consumerName);
    HydroRecords records;
    ASSERT_TRUE(Build(records));
    EXPECT_EQ(wl::ConsumersConnectedTwice(records),
              std::vector<CString>{L"Потребитель \"" + consumerName +
                                   L"\" подключен к трассе в 2 точках, и его нагрузка учтена в "
                                   L"расчете в каждой."});
    // Both connections are reached, so the repeated consumer is not also told as left out.
    EXPECT_TRUE(wl::ObjectsLeftOut(model, records).empty());
}

TEST(HydroModelPrevious, TheTypeReadsAsANumberAndTheNameMatchesExactly) {
    const HydroRecords previous = {{{L"ObjType", L"3"}, {L"Name", L"дом"}, {L"n", L"1"}},
                                   {{L"ObjType", L"03"}, {L"Name", L"Дом"}, {L"n", L"2"}},
                                   {{L"ObjType", L"3"}, {L"Name", L"Дом"}, {L"n", L"3"}}};
    const wl::CPreviousRecords filed(previous);
    // The first record differs in letter case and is passed over. "03" reads as 3, so the second
    // matches, and it wins over the equal third because it comes earlier.
    const HydroRecord* found = filed.Find(L"Дом", 3);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->at(L"n"), CString(L"2"));
    EXPECT_EQ(filed.Find(L"Дом", 1), nullptr);
    // A trailing space makes another name; nothing is trimmed.
    EXPECT_EQ(filed.Find(L"Дом ", 3), nullptr);
}

}  // namespace
