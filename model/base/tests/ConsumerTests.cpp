/*
 * Covers the loads a consumer keeps for each system id, their totals, and the building data held
 * in CConsumerInfo. The tests add, edit and delete records by system id, add them up into a record
 * the caller provides, and check that copies are equal yet independent. The last two pin the
 * starting values of the building data and what a water-use norm overwrites in it.
 */
#include <gtest/gtest.h>

#include "model/base/Consumer.h"

using namespace wl::BaseModel;

namespace {

// Sets the four loads and leaves every other field at its default, so that two records made from
// the same figures compare equal.
SystemProp Loads(double heat, double hot, double vent, double tech) {
    SystemProp loads;
    loads.m_HeatLoad = heat;
    loads.m_HotWaterLoad = hot;
    loads.m_VentLoad = vent;
    loads.m_TechLoad = tech;
    return loads;
}

// Eight different figures keep loads and discharges apart: 1 + 2 + 3 + 4 = 10 and 5 + 6 + 7 + 8 =
// 26. A field counted in the wrong sum changes both results.
TEST(SystemProps, TotalLoadsAndDischarges) {
    SystemProp loads = Loads(1, 2, 3, 4);
    loads.m_HeatDischarge = 5;
    loads.m_HotWaterDischarge = 6;
    loads.m_VentDischarge = 7;
    loads.m_TechDischarge = 8;
    EXPECT_EQ(loads.TotalLoads(), 10);
    EXPECT_EQ(loads.TotalDischarge(), 26);
    EXPECT_EQ(SystemProp{}, SystemProp{});
    EXPECT_EQ(SystemProp{}.TotalLoads(), 0);
}

// A second record for the same system is refused, not merged or overwritten; changing the stored
// one goes through EditSystemProp. Asking for an absent system gives null, and deleting one does
// nothing.
TEST(Consumers, AddSystemPropKeepsTheFirstRecord) {
    CConsumer consumer(L"1", L"", {}, {});
    EXPECT_TRUE(consumer.AddSystemProp(7, Loads(1, 0, 0, 0)));
    EXPECT_FALSE(consumer.AddSystemProp(7, Loads(2, 0, 0, 0)));
    EXPECT_EQ(consumer.GetSystemsPropMap().at(7).m_HeatLoad, 1);
    consumer.EditSystemProp(7)->m_HeatLoad = 3;
    EXPECT_EQ(consumer.GetSystemsPropMap().at(7).m_HeatLoad, 3);
    EXPECT_EQ(consumer.EditSystemProp(8), nullptr);
    consumer.DeleteSystemProp(8);
    consumer.DeleteSystemProp(7);
    EXPECT_TRUE(consumer.GetSystemsPropMap().empty());
}

// GetTotalLoads adds to the record it is given and does not clear it first. The heat loads 0.5 +
// 0.25 give 0.75, and a second call on the same record doubles that to 1.5. A caller that wants
// plain totals must start from a fresh record.
TEST(Consumers, TotalLoadsAddUpEverySystem) {
    SystemProp first = Loads(0.5, 0.1, 0.2, 0.3);
    first.m_HeatDischarge = 1;
    first.m_VentDischarge = 2;
    first.m_TechDischarge = 3;
    first.m_HotWaterDischarge = 4;
    first.m_DeltaP = 5;
    first.m_TColdWater = 5;
    first.m_Scheme = 2;
    SystemProp second = first;
    second.m_HeatLoad = 0.25;
    const CConsumer consumer(L"1", L"", {}, {{3, first}, {9, second}});
    SystemProp total;
    consumer.GetTotalLoads(total);
    EXPECT_DOUBLE_EQ(total.m_HeatLoad, 0.75);
    EXPECT_DOUBLE_EQ(total.m_HotWaterLoad, 0.2);
    // Every flow is added, the heating, ventilation and technology ones too.
    EXPECT_EQ(total.m_HeatDischarge, 2);
    EXPECT_EQ(total.m_VentDischarge, 4);
    EXPECT_EQ(total.m_TechDischarge, 6);
    EXPECT_EQ(total.m_HotWaterDischarge, 8);
    EXPECT_EQ(total.m_DeltaP, 10);
    // Temperatures and schemes do not add up.
    EXPECT_EQ(total.m_TColdWater, 0);
    EXPECT_EQ(total.m_Scheme, 0);
    consumer.GetTotalLoads(total);
    EXPECT_DOUBLE_EQ(total.m_HeatLoad, 1.5);
    // Without systems nothing is added, so the record keeps what the caller had in it.
    SystemProp untouched = Loads(1, 1, 1, 1);
    CConsumer(L"2", L"", {}, {}).GetTotalLoads(untouched);
    EXPECT_EQ(untouched, Loads(1, 1, 1, 1));
}

// The ids come back in ascending order whatever the order they were given in. The list is built
// anew on a later call: after 7 is deleted it is 3, 12, with nothing left over from the first
// call.
TEST(Consumers, ContainingIdsAscendAndAreRefilled) {
    CConsumer consumer(L"1", L"", {}, {{12, {}}, {3, {}}, {7, {}}});
    EXPECT_EQ(consumer.GetContainingId(), (std::vector<LONG>{3, 7, 12}));
    consumer.DeleteSystemProp(7);
    EXPECT_EQ(consumer.GetContainingId(), (std::vector<LONG>{3, 12}));
}

TEST(Consumers, CopiesKeepIdBuildingDataAndSystems) {
    CConsumerInfo info;
    info.SetFloors(5);
    info.SetBuildingProject(L"П-44");
    CConsumer consumer(L"12", L"Жилой дом", info, {{3, Loads(1, 2, 3, 4)}});
    // The id list is asked for before copying, so that the copy is made from a consumer that has
    // already built it.
    consumer.GetContainingId();
    const CConsumer copy(consumer);
    EXPECT_EQ(copy, consumer);
    EXPECT_STREQ(copy.GetInfo().GetBuildingProject(), L"П-44");
    CConsumer target(L"", L"", {}, {});
    target = consumer;
    EXPECT_EQ(target, consumer);
    // GetInfo4M gives write access to the consumer's own building data. The assigned target must
    // hold its own, so it still has 5 floors.
    consumer.GetInfo4M().SetFloors(9);
    EXPECT_EQ(target.GetInfo().GetFloors(), 5);
    // Assigning an object to itself, and handing its own map back to the setter below, must not
    // clear the source before it has been read.
    target = target;
    EXPECT_EQ(target.GetContainingId(), (std::vector<LONG>{3}));
    target.SetSystemsPropMap(target.GetSystemsPropMap());
    EXPECT_EQ(target.GetSystemsPropMap().size(), 1u);
}

TEST(ConsumerInfos, DefaultHasK1OfAQuarter) {
    const CConsumerInfo info;
    EXPECT_EQ(info.GetK1(), 0.25);
    EXPECT_EQ(info.GetK2(), 0);
    EXPECT_EQ(info.GetQo(), 0);
    EXPECT_EQ(info.GetYear(), 0);
    EXPECT_EQ(info.GetUsers(), 0);
    EXPECT_STREQ(info.GetBuildingProject(), L"");
    EXPECT_TRUE(info.GetType().empty());
    EXPECT_EQ(info.GetPhotHour(), 0);
}

// The ten figures are all different, 1 to 10, so two of them swapped on the way would show. The
// fields filled beforehand, such as floors, users and the coefficients, must come through
// unchanged, which is why expected is copied before the norm is set.
TEST(ConsumerInfos, WaterConsumptionSetsTheKindAndTheTenFigures) {
    CConsumerInfo info;
    info.SetYear(1990);
    info.SetBuildingProject(L"П-44");
    info.SetFloors(9);
    info.SetSquare(500);
    info.SetUsers(120);
    info.SetDevices(80);
    info.SetK1(0.3);
    info.SetK2(0.4);
    info.SetQo(90);
    info.SetPhotSec(0.01);
    info.SetPhotHouer(0.02);
    CConsumerInfo expected = info;
    const WaterConsumption norm{L"Жилые дома", L"житель", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    info.SetWaterConsumption(norm);
    expected.SetType(L"Жилые дома");
    expected.SetQTOTum(1);
    expected.SetQHum(2);
    expected.SetQTOTu(3);
    expected.SetQHu(4);
    expected.SetQTOThru(5);
    expected.SetQHhru(6);
    expected.SetQTOTo(7);
    expected.SetQTOTohr(8);
    expected.SetQCoHo(9);
    expected.SetQCohrHohr(10);
    EXPECT_EQ(info, expected);
}

}  // namespace
