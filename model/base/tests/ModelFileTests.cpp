/*
 * Writes a model to XML through CBaseModelArchiver, reads it back, and checks how the reader
 * treats hand-written markup. FillGoldenModel builds the model that model.xml holds: one test
 * saves it and compares bytes, another loads the file and compares the tables through
 * ExpectSameModel. The remaining loading tests go through LoadMarkup, which puts a short document
 * into the temporary folder and loads it into the fixture's model. Ids come from a counter shared
 * by the process, so expectations about it are relative or only lower bounds.
 */
#include <gtest/gtest.h>

#include "model/base/BaseModelArchiver.h"
#include "model/base/tests/BaseModelTestSupport.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

// The values must agree with model.xml, because the layout test compares bytes: a change here
// needs the same change in that file. The angle brackets in the project name have to be escaped in
// XML.
CConsumerInfo House() {
    CConsumerInfo info;
    info.SetYear(1985);
    info.SetBuildingProject(L"П-44 <панель>");
    info.SetFloors(9);
    info.SetSquare(812.5);
    info.SetUsers(240);
    info.SetDevices(180);
    info.SetType(L"Жилые дома с ваннами");
    info.SetK1(0.25);
    info.SetK2(0.4);
    info.SetQo(97);
    info.SetWaterConsumption(
        {L"Жилые дома с ваннами", L"житель", 250, 105, 300, 120, 15.6, 10, 0.3, 300, 0.2, 200});
    // It is nonzero so that the round trip shows it being dropped: the expected consumer gets 0
    // from AsStored, so a value of 0.5 read back would fail the comparison.
    info.SetPhotSec(0.5);  // a result of the calculation, not stored
    return info;
}

// Fills the loads that system 5 has in the golden model. System 6 gets a default SystemProp
// instead, so the file covers both a full set and a bare one.
SystemProp HeatingLoads() {
    SystemProp loads;
    loads.m_HeatLoad = 0.5374;
    loads.m_HotWaterLoad = 0.12;
    loads.m_VentLoad = 0.043;
    loads.m_TechLoad = 0;
    loads.m_HotWaterDischarge = 2.5;
    loads.m_HeatDischarge = 7.25;
    loads.m_VentDischarge = 0.5;
    loads.m_TechDischarge = 0.125;
    loads.m_DeltaP = 0.15;
    loads.m_Pressure = 0.6;
    loads.m_Speed = 1.2;
    loads.m_TKalorifer = 95;
    loads.m_TColdWater = 5;
    loads.m_Scheme = 2;
    return loads;
}

// The model of the golden file model.xml.
void FillGoldenModel(CBaseModel& model) {
    // Ids are given explicitly, 1 to 9 over all the tables, so the output does not depend on where
    // the counter stands. They also tie the tables together: the first system lists nets 3 and 4,
    // the nets name agent 2, the agent names property set 1, the source lists system 5, and the
    // first consumer has systems 5 and 6.
    std::vector<CSystem> systems{CSystem(L"Отопление", 2, true, {3, 4}, 5),
                                 CSystem(L"", 0, false, {}, 6)};
    std::vector<CAgentProp> props{
        CAgentProp(L"Вода", {{0, 999.8, 4.217, 0.001792}, {150, 917, 4.31, 0.000183}}, 1)};
    std::vector<CAgent> agents{CAgent(L"Вода", L"Сетевая вода", 1, 2)};
    std::vector<CNet> nets{
        CNet(L"Т1", L"Подающий трубопровод", 2, 150, 1.6, NetFlags{true, true, true, L"Т2"}, 3),
        CNet(L"Т2", L"", 2, 70, 1.6, NetFlags{false, false, false, L""}, 4)};
    std::vector<CSource> sources{CSource(L"К-1", L"Котельная №1 & <резерв>", {5}, 7)};
    sources[0].SetScheme(3);
    const SystemProp bare;
    std::vector<CConsumer> consumers{
        CConsumer(L"12", L"Жилой дом", House(), {{5, HeatingLoads()}, {6, bare}}, 8),
        CConsumer(L"", L"", CConsumerInfo(), {}, 9)};
    // A failed ASSERT returns from this function only. The calling test is marked as failed but
    // goes on with a partly filled model, so later failures there may merely follow from this one.
    ASSERT_TRUE(model.SetSystems(systems));
    ASSERT_TRUE(model.SetAgentPrps(props));
    ASSERT_TRUE(model.SetAgents(agents));
    ASSERT_TRUE(model.SetNets(nets));
    ASSERT_TRUE(model.SetSources(sources));
    ASSERT_TRUE(model.SetConsumers(consumers));
}

// What the file keeps of a consumer: its probabilities are not stored.
CConsumer AsStored(CConsumer consumer) {
    // The consumer was passed by value, so clearing the two probabilities here leaves the expected
    // model untouched.
    consumer.GetInfo4M().SetPhotSec(0);
    consumer.GetInfo4M().SetPhotHouer(0);
    return consumer;
}

void ExpectSameModel(const CBaseModel& actual, const CBaseModel& expected) {
    EXPECT_EQ(actual.GetSystemsTable(), expected.GetSystemsTable());
    EXPECT_EQ(actual.GetAgentPropTable(), expected.GetAgentPropTable());
    EXPECT_EQ(actual.GetAgentTable(), expected.GetAgentTable());
    EXPECT_EQ(actual.GetNetTable(), expected.GetNetTable());
    EXPECT_EQ(actual.GetSourceTable(), expected.GetSourceTable());
    // The sizes must match before the loop indexes both tables. Consumers are compared one by one,
    // unlike the other tables, because each expected one first passes through AsStored.
    ASSERT_EQ(actual.GetConsumerTable().size(), expected.GetConsumerTable().size());
    for (std::size_t i = 0; i < actual.GetConsumerTable().size(); ++i)
        EXPECT_EQ(actual.GetConsumerTable()[i], AsStored(expected.GetConsumerTable()[i]));
}

class ModelFile : public testing::Test {
protected:
    // Loads into the fixture's model, whatever it already holds. The archiver is local, so a
    // caller gets only the result and not the error text.
    bool LoadMarkup(const std::string& markup) {
        path = WriteDocument(folder, "Модель.xml", markup);
        CBaseModelArchiver archiver(path.c_str(), model);
        return archiver.Load();
    }

    // Must stay above the model: members are initialised in the order of declaration, and the
    // model is constructed from this one.
    BaseModelConfig config;
    CBaseModel model{config};
    TempFolder folder;
    std::wstring path;
};

TEST_F(ModelFile, IsWrittenInItsLayout) {
    FillGoldenModel(model);
    const std::wstring out = Wide(folder / "Модель.xml");
    CBaseModelArchiver archiver(out.c_str(), model);
    EXPECT_EQ(archiver.GetFilePath(), out);
    ASSERT_TRUE(archiver.Save()) << archiver.GetError();
    // Comparing bytes fixes everything about the layout, including line ends, the order of
    // elements and the way numbers are printed.
    EXPECT_EQ(ReadBytes(folder / "Модель.xml"), ReadBytes(DataFile("model.xml")));
    EXPECT_TRUE(XmllintAccepts(folder / "Модель.xml"));
}

TEST_F(ModelFile, ReadsBackAsItWasWritten) {
    // Built by the same function as the written model, so the golden file is checked in both
    // directions against one description.
    CBaseModel expected(config);
    FillGoldenModel(expected);
    const std::wstring golden = Wide(DataFile("model.xml"));
    CBaseModelArchiver archiver(golden.c_str(), model);
    ASSERT_TRUE(archiver.Load()) << archiver.GetError();
    ExpectSameModel(model, expected);
    EXPECT_GT(CModelId::GetMaxId(), 9);
}

TEST_F(ModelFile, LoadingRaisesTheCounterAboveEveryId) {
    // The gap of 1000 places the id well above the counter. If the counter stands at 50, the
    // consumer has id 1050 and loading leaves the counter at 1051, which is the next id to be
    // given out.
    const LONG high = CModelId::GetMaxId() + 1000;
    ASSERT_TRUE(LoadMarkup("<model><consumers ver=\"1\"><consumer id=\"" + std::to_string(high) +
                           "\"/></consumers></model>"));
    EXPECT_EQ(CModelId::GetMaxId(), high + 1);
    const CConsumer fresh(L"new", L"", {}, {});
    EXPECT_EQ(fresh.GetId(), high + 1);
    // The model gives the added consumer an id of its own and returns it: fresh already took high
    // + 1, so the entry in the table gets high + 2.
    EXPECT_EQ(model.AddConsumer(fresh), high + 2);
}

TEST_F(ModelFile, AnEmptyRootIsAnEmptyModel) {
    // The model is filled first, so the empty tables show that loading replaces the old contents
    // and does not add to them.
    FillGoldenModel(model);
    ASSERT_TRUE(LoadMarkup("<model/>"));
    EXPECT_TRUE(model.GetSystemsTable().empty());
    EXPECT_TRUE(model.GetConsumerTable().empty());
}

TEST_F(ModelFile, SectionsOfAnEarlierVersionAreIgnored) {
    ASSERT_TRUE(LoadMarkup(
        "<model ver=\"7\"><systems ver=\"0\"><system id=\"1\"/></systems>"
        "<nets><net id=\"2\"/></nets><unknown ver=\"1\"><system id=\"3\"/></unknown>"
        "<systems ver=\"1\"><system id=\"4\"/></systems><systems ver=\"2\"><system id=\"5\"/>"
        "</systems></model>"));
    // Systems 4 and 5 remain, from the sections with ver 1 and 2, joined in file order. A ver of 0
    // or none at all drops the section, and the system inside the unknown element is not picked
    // up. The ver of 7 on the root has no effect.
    ASSERT_EQ(model.GetSystemsTable().size(), 2u);
    EXPECT_EQ(model.GetSystemsTable()[0].GetId(), 4);
    EXPECT_EQ(model.GetSystemsTable()[1].GetId(), 5);
    EXPECT_TRUE(model.GetNetTable().empty());
}

TEST_F(ModelFile, MissingPartsTakeTheirDefaults) {
    ASSERT_TRUE(LoadMarkup(
        "<model><systems ver=\"1\"><system id=\"1\" n=\"A\"><nets>|2|</nets></system>"
        "<system n=\"no id\"/></systems><nets ver=\"1\"><net id=\"2\"><marking m=\"Т1\"/>"
        "</net></nets></model>"));
    // The system without an id is dropped while its neighbour stays.
    ASSERT_EQ(model.GetSystemsTable().size(), 1u);
    const CSystem& system = model.GetSystemsTable()[0];
    EXPECT_EQ(system.GetScheme(), 0);
    EXPECT_TRUE(system.IsClosed());
    EXPECT_EQ(system.GetNets(), (std::vector<LONG>{2}));
    const CNet& net = model.GetNetTable()[0];
    // Without a flags element the net gets the defaults, which are all set. Its agent id becomes 0
    // here, whereas a net made from a template has -1.
    EXPECT_EQ(net.GetFlags(), NetFlags{});
    EXPECT_EQ(net.GetAgentId(), 0);
    EXPECT_EQ(net.GetMarking(), L"Т1");
}

TEST_F(ModelFile, NetChildrenAreTakenInAnyOrderTheLastOneWinning) {
    ASSERT_TRUE(LoadMarkup(
        "<model><nets ver=\"1\"><net id=\"2\"><flags><pair val=\"0\"/><force/>"
        "<pair-name val=\"X\"/></flags><pressure p=\"1.6\"/><marking m=\"A\"/>"
        "<marking m=\"B\"/><temperature t=\"1e2\"/><agent id=\"9\"/></net></nets></model>"));
    const CNet& net = model.GetNetTable()[0];
    EXPECT_EQ(net.GetMarking(), L"B");
    EXPECT_EQ(net.GetProjectionTemperature(), 100);
    EXPECT_EQ(net.GetProjectionPressure(), 1.6);
    EXPECT_EQ(net.GetAgentId(), 9);
    // An element without val, such as force, keeps its default of true, as does the absent source
    // flag. The pair flag is 0, and the name X is not kept beside it.
    EXPECT_EQ(net.GetFlags(), (NetFlags{true, true, false, L""}));
}

TEST_F(ModelFile, ASourceOutOfOrderIsSkipped) {
    ASSERT_TRUE(LoadMarkup(
        "<model><sources ver=\"1\">"
        "<source id=\"1\"><name n=\"d\"/><number n=\"A\"/><systems>|5|</systems></source>"
        "<source id=\"2\"><number n=\"B\"/><name n=\"d\"/><systems>|5|6|</systems>"
        "<scheme num=\"4\" closed=\"1\"/></source>"
        "<source id=\"3\"><number n=\"C\"/><name n=\"d\"/></source></sources></model>"));
    // A source needs number, name and systems, in this order. The first has the name before the
    // number and the third has no systems, so both are dropped, yet the load succeeds and the
    // second is kept.
    ASSERT_EQ(model.GetSourceTable().size(), 1u);
    const CSource& source = model.GetSourceTable()[0];
    EXPECT_EQ(source.GetMarking(), L"B");
    EXPECT_EQ(source.GetSystems(), (std::vector<LONG>{5, 6}));
    EXPECT_EQ(source.GetScheme(), 4);
}

TEST_F(ModelFile, AnAgentWithoutDescriptionIsSkipped) {
    ASSERT_TRUE(LoadMarkup(
        "<model><agents ver=\"1\"><agent id=\"1\" n=\"A\"><agent-prop id=\"5\"/></agent>"
        "<agent id=\"2\" n=\"B\"><agent-prop/><description>d</description></agent>"
        "<agent id=\"3\" n=\"C\"><agent-prop id=\"6\"/><description>d</description></agent>"
        "</agents></model>"));
    // The first agent lacks the description and the second has an agent-prop without an id. Either
    // is enough to drop the agent without failing the load.
    ASSERT_EQ(model.GetAgentTable().size(), 1u);
    EXPECT_EQ(model.GetAgentTable()[0], CAgent(L"C", L"d", 6, 3));
}

TEST_F(ModelFile, ConsumerSystemsNeedTheirRequiredLoads) {
    const std::string required =
        "<heat val=\"1\"/><hot val=\"2\"/><vent val=\"3\"/><tech val=\"4\"/>"
        "<hot-discharge val=\"5\"/><delta-p val=\"6\"/><pressure val=\"7\"/>";
    ASSERT_TRUE(
        LoadMarkup("<model><consumers ver=\"1\"><consumer id=\"1\"><systems>"
                   "<system id=\"10\"><loads ver=\"1\">" +
                   required +
                   "<speed val=\"8\"/><scheme num=\"3\"/><heat-discharge val=\"9\"/>"
                   "<tech-discharge/><t-cold-water val=\"5\"/></loads></system>"
                   "<system id=\"11\"><loads ver=\"1\">" +
                   required +
                   "</loads></system>"
                   "<system id=\"12\"><loads ver=\"1\">" +
                   required +
                   "<speed/></loads></system>"
                   "<system id=\"13\"><loads><heat val=\"1\"/></loads></system>"
                   "<system id=\"14\"/><system><loads ver=\"1\"/></system>"
                   "<system id=\"15\"><loads ver=\"1\">" +
                   required +
                   "<speed val=\"1\"/></loads></system>"
                   "</systems></consumer></consumers></model>"));
    const SystemPropMap& systems = model.GetConsumerTable()[0].GetSystemsPropMap();
    // Systems 11 and 12 are dropped because speed is absent or has no val, 14 because it has no
    // loads, and the one after it because it has no id. System 13 stays: its loads carry no ver,
    // so their content is ignored and the defaults apply.
    EXPECT_EQ(model.GetConsumerTable()[0].GetContainingId(), (std::vector<LONG>{10, 13, 15}));
    const SystemProp& full = systems.at(10);
    EXPECT_EQ(full.m_Speed, 8);
    EXPECT_EQ(full.m_Scheme, 3);
    EXPECT_EQ(full.m_HeatDischarge, 9);
    // After speed the elements are optional, and one without val reads as 0.
    EXPECT_EQ(full.m_TechDischarge, 0);
    EXPECT_EQ(full.m_TColdWater, 5);
    EXPECT_EQ(systems.at(13), SystemProp{});
    // The later values stay 0 even when the system before had them.
    EXPECT_EQ(systems.at(15).m_HeatDischarge, 0);
    EXPECT_EQ(systems.at(15).m_TColdWater, 0);
    EXPECT_EQ(systems.at(15).m_Speed, 1);
}

TEST_F(ModelFile, ConsumerInfoIsReadByTag) {
    ASSERT_TRUE(LoadMarkup(
        "<model><consumers ver=\"1\"><consumer id=\"1\"><number n=\"7\"/><name n=\"d\"/>"
        "<info ver=\"1\"><type>Школы</type><floors val=\"3\"/><k1/><project-type val=\"P\"/>"
        "<q-c-oho val=\"0.2\"/><unknown val=\"1\"/><floors val=\"4\"/></info></consumer>"
        "<consumer id=\"2\"><info><floors val=\"3\"/></info></consumer></consumers></model>"));
    const CConsumer& first = model.GetConsumerTable()[0];
    EXPECT_EQ(first.GetGenPlanPos(), L"7");
    EXPECT_EQ(first.GetDescription(), L"d");
    EXPECT_EQ(first.GetInfo().GetType(), L"Школы");
    // The later floors element replaces the 3 read before it. Unknown tags are passed over, and k1
    // without val gives 0.
    EXPECT_EQ(first.GetInfo().GetFloors(), 4);
    EXPECT_EQ(first.GetInfo().GetK1(), 0);
    EXPECT_STREQ(first.GetInfo().GetBuildingProject(), L"P");
    EXPECT_EQ(first.GetInfo().GetQCoHo(), 0.2);
    // This info element has no ver, so its floors value is not read and the consumer keeps a
    // default info.
    EXPECT_EQ(model.GetConsumerTable()[1].GetInfo(), CConsumerInfo());
}

// A negative id is kept, and the last id of a list needs no closing bar.
TEST_F(ModelFile, IdListsKeepEveryId) {
    ASSERT_TRUE(LoadMarkup(
        "<model><systems ver=\"1\"><system id=\"1\"><nets>|-4|</nets></system>"
        "<system id=\"2\"><nets>1|2</nets></system><system id=\"3\"><nets> </nets></system>"
        "</systems></model>"));
    const std::vector<CSystem>& systems = model.GetSystemsTable();
    EXPECT_EQ(systems[0].GetNets(), (std::vector<LONG>{-4}));
    // The opening bar may be absent as well, and a text of blanks gives an empty list.
    EXPECT_EQ(systems[1].GetNets(), (std::vector<LONG>{1, 2}));
    EXPECT_TRUE(systems[2].GetNets().empty());
}

TEST_F(ModelFile, ANetIdOfMinusOneSurvivesSaving) {
    // No net is in the model, so this also shows that a system may list ids that match no net,
    // both when set and when loaded.
    std::vector<CSystem> systems{CSystem(L"s", 0, true, {-1}, 1)};
    ASSERT_TRUE(model.SetSystems(systems));
    const std::wstring out = Wide(folder / "m.xml");
    ASSERT_TRUE(CBaseModelArchiver(out.c_str(), model).Save());
    CBaseModel loaded(config);
    ASSERT_TRUE(CBaseModelArchiver(out.c_str(), loaded).Load());
    EXPECT_EQ(loaded.GetSystemsTable(), model.GetSystemsTable());
}

TEST_F(ModelFile, ThePathMayBeATemporaryText) {
    FillGoldenModel(model);
    // The joined path is destroyed at the end of this statement, before Save needs it. The
    // archiver therefore has to keep its own copy of the text; a stored pointer would dangle.
    CBaseModelArchiver archiver((Wide(folder.Path()) + L"/m.xml").c_str(), model);
    ASSERT_TRUE(archiver.Save()) << archiver.GetError();
    EXPECT_EQ(ReadBytes(folder / "m.xml"), ReadBytes(DataFile("model.xml")));
}

TEST_F(ModelFile, ATableWrittenTwiceIsReadTwice) {
    ASSERT_TRUE(LoadMarkup(
        "<model><sources ver=\"1\"><source id=\"1\"><number n=\"A\"/><name n=\"\"/>"
        "<systems/></source></sources><sources ver=\"1\"><source id=\"2\"><number n=\"B\"/>"
        "<name/><systems> </systems></source></sources></model>"));
    // The second section adds to the first. Both sources are complete even though their names and
    // system lists are blank, since the elements themselves are present.
    EXPECT_EQ(model.GetSourceTable().size(), 2u);
}

}  // namespace
