/*
 * Exercises CBaseModel, whose tables of systems, nets, heat carriers, property tables, sources and
 * consumers refer to each other by id. The fixture fills a small configuration of templates, and
 * the tests add entries by template name or as objects, then look them up, edit, replace and
 * delete them. Ids come from one counter, CModelId, that runs on from test to test, so expected
 * ids are taken relative to it or to earlier results. Adding by name pulls in whatever the entry
 * depends on, while deleting is refused as long as something still refers to the entry.
 */
#include <gtest/gtest.h>

#include "model/base/BaseModel.h"

using namespace wl::BaseModel;

namespace {

class BaseModelTest : public testing::Test {
protected:
    // The templates are added after model has been built on config, so these tests rely on the
    // model looking into the configuration it was given and not into a copy made at construction.
    BaseModelTest() {
        config.m_AgentPropTemplates.Add(
            {L"Вода", {{0, 1000, 4.2, 0.0018}, {100, 958, 4.2, 0.0003}}});
        config.m_NetTemplates.Add(CNetTemplate(L"Т1", L"подача", L"Вода", 150, 1.6, {}));
        config.m_NetTemplates.Add(CNetTemplate(L"Т2", L"обратка", L"Вода", 70, 1.6, {}));
        // П1 names the heat carrier Пар, which has no property template here, so this net cannot
        // be completed from its template.
        config.m_NetTemplates.Add(CNetTemplate(L"П1", L"пар", L"Пар", 200, 1, {}));
        // The marking Нет has no net template. It stands between two known ones to show that
        // skipping it neither stops the list nor disturbs its order.
        config.m_SystemTemplates.Add(
            CSystemTemplate(L"Отопление", 2, false, {L"Т1", L"Нет", L"Т2"}));
        config.m_SystemTemplates.Add(CSystemTemplate(L"ГВС", 3, true, {L"Т2"}));
    }

    // Sums the sizes of all six tables, so that an entry added or removed as a side effect in
    // another table shows up as well.
    std::size_t Entries() const {
        return model.GetSystemsTable().size() + model.GetNetTable().size() +
               model.GetAgentTable().size() + model.GetAgentPropTable().size() +
               model.GetSourceTable().size() + model.GetConsumerTable().size();
    }

    static CConsumer Consumer(const std::wstring& position, const SystemPropMap& systems = {}) {
        return CConsumer(position, L"", CConsumerInfo(), systems);
    }

    // The order of these two members matters: model is initialised with config, so config must be
    // declared first. It is then also destroyed last.
    BaseModelConfig config;
    CBaseModel model{config};
};

// A failed lookup gives -1 where an id is asked for and a null pointer where an entry is asked
// for. An empty name is looked up like any other and matches nothing.
TEST_F(BaseModelTest, AnEmptyModelFindsNothing) {
    EXPECT_EQ(&model.GetModelConfig(), &config);
    EXPECT_EQ(model.GetCurrentSourceId(), -1);
    EXPECT_EQ(model.GetSystemId(L""), -1);
    EXPECT_EQ(model.GetNetId(L"Т1"), -1);
    EXPECT_EQ(model.GetAgentId(L"Вода"), -1);
    EXPECT_EQ(model.GetAgentPrpId(L"Вода"), -1);
    EXPECT_EQ(model.GetSourceId(L""), -1);
    EXPECT_EQ(model.GetConsumerId(L""), -1);
    EXPECT_EQ(model.GetNetById(0), nullptr);
    EXPECT_EQ(model.GetConsumerById(0), nullptr);
    EXPECT_EQ(model.EditSystems(0), nullptr);
    std::vector<CConsumer> consumers;
    EXPECT_FALSE(model.GetConsumerBySystem(0, consumers));
}

TEST(BaseModel, WithAnEmptyConfigurationAddsNothingByName) {
    const BaseModelConfig empty;
    CBaseModel model(empty);
    EXPECT_EQ(model.AddNet(L"Т1"), -1);
    EXPECT_EQ(model.AddSystem(L"Отопление"), -1);
    EXPECT_EQ(model.AddAgent(L"Вода", L""), -1);
    EXPECT_EQ(model.AddAgentPrp(L"Вода"), -1);
    EXPECT_TRUE(model.GetNetTable().empty());
    EXPECT_TRUE(model.GetAgentPropTable().empty());
}

TEST_F(BaseModelTest, ANetFromItsTemplateBringsItsHeatCarrier) {
    // GetMaxId gives the id that the next new object takes. AddNet builds from the bottom up: the
    // property table gets first, the carrier first + 1 and the net first + 2.
    const LONG first = CModelId::GetMaxId();
    const LONG net = model.AddNet(L"Т1");
    EXPECT_EQ(net, first + 2);
    const CAgent* agent = model.GetAgentById(first + 1);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetName(), L"Вода");
    EXPECT_EQ(agent->GetDescription(), L"Вода");
    EXPECT_EQ(agent->GetParamTableId(), first);
    EXPECT_EQ(model.GetNetById(net)->GetAgentId(), first + 1);
    EXPECT_EQ(model.GetAgentPropById(first)->GetAgentProp().size(), 2u);
    EXPECT_EQ(Entries(), 3u);
    // Adding a marking already present returns the existing net. Т2 shares the carrier Вода, so it
    // uses up one id, first + 3, and adds one entry, 3 + 1 = 4.
    EXPECT_EQ(model.AddNet(L"Т1"), net);
    EXPECT_EQ(model.AddNet(L"Т2"), first + 3);
    EXPECT_EQ(Entries(), 4u);
}

// The check for the carrier has to come before anything is stored: a net with a dangling carrier
// id or a leftover entry would make the count differ from 0.
TEST_F(BaseModelTest, ANetWhoseHeatCarrierHasNoTemplateIsNotAdded) {
    EXPECT_EQ(model.AddNet(L"П1"), -1);
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(BaseModelTest, ASystemFromItsTemplateLeavesOutUnknownNets) {
    const LONG system = model.AddSystem(L"Отопление");
    const CSystem* added = model.GetSystemById(system);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetScheme(), 2);
    EXPECT_FALSE(added->IsClosed());
    ASSERT_EQ(added->GetNets().size(), 2u);
    EXPECT_EQ(model.GetNetById(added->GetNets()[0])->GetMarking(), L"Т1");
    EXPECT_EQ(model.GetNetById(added->GetNets()[1])->GetMarking(), L"Т2");
    // The system takes its id before its nets are created, so its id is the lower one.
    EXPECT_LT(system, added->GetNets()[0]);
    EXPECT_EQ(model.AddSystem(L"Отопление"), system);
    EXPECT_EQ(model.AddSystem(L"Нет"), -1);
}

// The model stores a copy under an id of its own, so the caller's object keeps an id that does not
// lead to the stored entry. The net ids 4 and 5 are taken over as they are, although the model
// holds no such nets.
TEST_F(BaseModelTest, ObjectsAreAddedAsCopiesUnderNewIds) {
    const CSystem system(L"Отопление", 2, false, {4, 5});
    const LONG first = model.AddSystem(system);
    EXPECT_NE(first, system.GetId());
    // For a system passed as an object a taken name gives -1, whereas adding by template name
    // gives the present id. The name decides, not the id: renamed carries the same id as system
    // and is still added.
    EXPECT_EQ(model.AddSystem(system), -1);
    CSystem renamed = system;
    renamed.SetName(L"Отопление 2");
    const LONG second = model.AddSystem(renamed);
    EXPECT_NE(second, first);
    EXPECT_NE(second, system.GetId());
    EXPECT_EQ(model.GetSystemById(second)->GetNets(), system.GetNets());
    EXPECT_FALSE(model.GetSystemById(second)->IsClosed());

    const CNet net(L"Т1", L"d", 7, 150, 1.6, NetFlags{false, true, false, L""});
    const LONG netId = model.AddNet(net);
    EXPECT_EQ(model.AddNet(net), -1);
    EXPECT_EQ(model.GetNetById(netId)->GetFlags(), net.GetFlags());
    EXPECT_EQ(model.GetNetById(netId)->GetAgentId(), 7);
}

// Unlike systems and nets passed as objects, a source or consumer whose name or position is taken
// gives the id of the present entry. That entry stays as it was: consumer 12 still has its one
// system after the second call, which brought none.
TEST_F(BaseModelTest, TakenSourcesAndConsumersGiveThePresentId) {
    CSource source(L"К-1", L"Котельная", {3});
    source.SetScheme(4);
    const LONG sourceId = model.AddSource(source);
    EXPECT_NE(sourceId, source.GetId());
    // The scheme chosen for the source is kept along with its systems.
    EXPECT_EQ(model.GetSourceById(sourceId)->GetScheme(), 4);
    EXPECT_EQ(model.GetSourceById(sourceId)->GetSystems(), (std::vector<LONG>{3}));
    EXPECT_EQ(model.AddSource(CSource(L"К-1", L"other", {})), sourceId);
    EXPECT_EQ(model.GetCurrentSourceId(), sourceId);

    const LONG consumerId = model.AddConsumer(Consumer(L"12", {{3, {}}}));
    EXPECT_EQ(model.AddConsumer(Consumer(L"12")), consumerId);
    EXPECT_EQ(model.GetConsumerId(L"12"), consumerId);
    EXPECT_EQ(model.GetConsumerById(consumerId)->GetSystemsPropMap().size(), 1u);
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(BaseModelTest, DeletionsAreRefusedWhileSomethingRefersToTheEntry) {
    const LONG system = model.AddSystem(L"Отопление");
    const std::vector<LONG> nets = model.GetSystemById(system)->GetNets();
    const LONG agent = model.GetNetById(nets[0])->GetAgentId();
    const LONG prop = model.GetAgentById(agent)->GetParamTableId();
    const LONG source = model.AddSource(CSource(L"К-1", L"", {system}));
    // Six entries at this point: one system, two nets, one carrier, one property table and one
    // source. Each refused deletion must leave all of them.
    const std::size_t before = Entries();
    EXPECT_FALSE(model.DeleteSystem(system));
    EXPECT_FALSE(model.DeleteNet(nets[0]));
    EXPECT_FALSE(model.DeleteAgent(agent));
    EXPECT_FALSE(model.DeleteAgentPrp(prop));
    EXPECT_FALSE(model.DeleteSystem(-1));
    EXPECT_EQ(Entries(), before);

    // With the source gone, the system is held by a consumer instead, which blocks its deletion
    // just the same. A second deletion of the same consumer finds nothing and gives false.
    EXPECT_TRUE(model.DeleteSource(source));
    const LONG consumer = model.AddConsumer(Consumer(L"12", {{system, {}}}));
    EXPECT_FALSE(model.DeleteSystem(system));
    EXPECT_TRUE(model.DeleteConsumer(consumer));
    EXPECT_FALSE(model.DeleteConsumer(consumer));
}

// Отопление lists Т1 and Т2, ГВС lists Т2 alone and reuses the net already there. Deleting
// Отопление therefore takes Т1 with it and leaves Т2.
TEST_F(BaseModelTest, DeletingASystemRemovesTheNetsNoOtherSystemLists) {
    const LONG heating = model.AddSystem(L"Отопление");
    const LONG hotWater = model.AddSystem(L"ГВС");
    const LONG supply = model.GetNetId(L"Т1");
    const LONG ret = model.GetNetId(L"Т2");
    EXPECT_EQ(model.GetSystemById(hotWater)->GetNets(), (std::vector<LONG>{ret}));
    EXPECT_TRUE(model.DeleteSystem(heating));
    EXPECT_EQ(model.GetNetById(supply), nullptr);
    EXPECT_NE(model.GetNetById(ret), nullptr);
    // The heat carrier and its property table stay.
    EXPECT_EQ(model.GetAgentTable().size(), 1u);
    EXPECT_EQ(model.GetAgentPropTable().size(), 1u);
}

// If the table has id P, the first carrier has P + 1 and the second P + 2, since ids are not given
// out again after a deletion. Working out the table's id from the carrier's would fail here, so
// the stored link has to be followed.
TEST_F(BaseModelTest, ThePropertyTableOfAHeatCarrierIsFoundThroughItsLink) {
    const LONG first = model.AddAgent(L"Вода", L"");
    ASSERT_TRUE(model.DeleteAgent(first));
    // The property table stays, so the new carrier is no longer its id plus one.
    const LONG second = model.AddAgent(L"Вода", L"вторая");
    const LONG prop = model.GetAgentPrpId(L"Вода");
    EXPECT_NE(second, prop + 1);
    ASSERT_NE(model.GetAgentPropByAgentId(second), nullptr);
    EXPECT_EQ(model.GetAgentPropByAgentId(second)->GetId(), prop);
    EXPECT_EQ(model.GetAgentPropByAgentId(first), nullptr);
}

TEST_F(BaseModelTest, ConsumersAndSourcesBySystem) {
    const LONG system = model.AddSystem(L"ГВС");
    model.AddConsumer(Consumer(L"1", {{system, {}}}));
    model.AddConsumer(Consumer(L"2"));
    model.AddConsumer(Consumer(L"3", {{system, {}}, {system + 100, {}}}));
    model.AddSource(CSource(L"К-1", L"", {system}));
    // The matches are appended: the consumer already in the list stays first, followed by 1 and 3
    // in table order. A call that finds nothing gives false and leaves the list as it is.
    std::vector<CConsumer> consumers{Consumer(L"kept")};
    EXPECT_TRUE(model.GetConsumerBySystem(system, consumers));
    ASSERT_EQ(consumers.size(), 3u);
    EXPECT_EQ(consumers[1].GetGenPlanPos(), L"1");
    EXPECT_EQ(consumers[2].GetGenPlanPos(), L"3");
    std::vector<CSource> sources;
    EXPECT_TRUE(model.GetSourceBySystemId(system, sources));
    EXPECT_EQ(sources.size(), 1u);
    EXPECT_FALSE(model.GetSourceBySystemId(system + 100, sources));
    EXPECT_EQ(sources.size(), 1u);
}

TEST_F(BaseModelTest, EditChangesTheEntryInPlace) {
    const LONG id = model.AddConsumer(Consumer(L"1"));
    CConsumer* consumer = model.EditConsumer(id);
    ASSERT_NE(consumer, nullptr);
    consumer->SetDescription(L"Школа");
    EXPECT_EQ(model.GetConsumerById(id)->GetDescription(), L"Школа");
    EXPECT_EQ(model.EditConsumer(id + 1000), nullptr);
}

// Both refusals must come before any change, because a set call also deletes what its list leaves
// out. An empty list would otherwise clear the table.
TEST_F(BaseModelTest, SetRefusesAnEmptyListAndRepeatedIds) {
    model.AddNet(L"Т1");
    std::vector<CSystem> none;
    EXPECT_FALSE(model.SetSystems(none));
    const CNet net(L"Т9", L"", -1, 0, 0, {});
    std::vector<CNet> twice{net, net};
    const std::vector<CNet> before = model.GetNetTable();
    EXPECT_FALSE(model.SetNets(twice));
    EXPECT_EQ(model.GetNetTable(), before);
}

// The list replaces the table: known ids are overwritten, unknown ones appended and those left out
// deleted. Given e, d and a, the table ends as a, d, e, because e was created last and so has the
// highest id. The caller's list is itself reordered.
TEST_F(BaseModelTest, SetAssignsAppendsAndDeletes) {
    const LONG a = model.AddConsumer(Consumer(L"a"));
    const LONG b = model.AddConsumer(Consumer(L"b"));
    const LONG c = model.AddConsumer(Consumer(L"c"));
    const LONG d = model.AddConsumer(Consumer(L"d"));
    CConsumer changedD = *model.GetConsumerById(d);
    changedD.SetDescription(L"changed");
    const CConsumer fresh = Consumer(L"e");
    std::vector<CConsumer> list{fresh, changedD, *model.GetConsumerById(a)};
    ASSERT_TRUE(model.SetConsumers(list));
    // The list is sorted by id; the neighbours b and c that it left out are gone.
    EXPECT_EQ(list[0].GetId(), a);
    const std::vector<CConsumer>& table = model.GetConsumerTable();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].GetId(), a);
    EXPECT_EQ(table[1], changedD);
    EXPECT_EQ(table[2], fresh);
    EXPECT_EQ(model.GetConsumerById(b), nullptr);
    EXPECT_EQ(model.GetConsumerById(c), nullptr);
}

// Leaving an entry out of the list does not delete it while something refers to it. The call still
// gives true, so a caller cannot conclude from the result that the table now equals the list.
TEST_F(BaseModelTest, SetKeepsWhatIsStillReferredTo) {
    const LONG fed = model.AddSystem(L"ГВС");
    const LONG other = model.AddSystem(CSystem(L"Пустая", 0, true, {}));
    model.AddSource(CSource(L"К-1", L"", {fed}));
    std::vector<CSystem> list{*model.GetSystemById(other)};
    EXPECT_TRUE(model.SetSystems(list));
    EXPECT_NE(model.GetSystemById(fed), nullptr);
    EXPECT_EQ(model.GetSystemsTable().size(), 2u);
}

// An entry can bring its own id, here 50 above the counter. Ids given out afterwards must lie
// above it, or a later entry would sooner or later collide with it.
TEST_F(BaseModelTest, SetOfEntriesWithGivenIdsRaisesTheCounter) {
    const LONG high = CModelId::GetMaxId() + 50;
    std::vector<CAgentProp> props{CAgentProp(L"Вода", {}, high)};
    ASSERT_TRUE(model.SetAgentPrps(props));
    EXPECT_EQ(model.GetAgentPrpId(L"Вода"), high);
    EXPECT_GT(model.AddAgent(L"Вода", L""), high);
}

}  // namespace
