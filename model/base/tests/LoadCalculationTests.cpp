#include <gtest/gtest.h>

#include "model/base/CalculationLoads.h"
#include "model/base/tests/BaseModelTestSupport.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

constexpr double kGcalPerWatt = 8.59845e-7;
constexpr double kGcalPerKilowatt = 8.59845e-4;

CConsumerInfo Building(int floors, double square, double qo, double k1, double k2) {
    CConsumerInfo info;
    info.SetFloors(floors);
    info.SetSquare(square);
    info.SetQo(qo);
    info.SetK1(k1);
    info.SetK2(k2);
    return info;
}

// Devices drawing 0.2 l/s (200 l/h) each and users 10 l/h of hot water each:
// the hourly probability of action is users * 10 / (devices * 200).
CConsumerInfo WaterUsers(int users, int devices) {
    CConsumerInfo info;
    info.SetUsers(users);
    info.SetDevices(devices);
    info.SetQHhru(10);
    info.SetQCoHo(0.2);
    info.SetQCohrHohr(200);
    return info;
}

CConsumer Consumer(const CConsumerInfo& info, LONG systemId = 1) {
    return CConsumer(L"1", L"", info, {{systemId, SystemProp{}}});
}

// The hot-water load of devices of 200 l/h at alpha, from 55 down to 5 degrees.
double HotWaterLoad(double alpha, double loss = 0) {
    const double kilowatts = 1.16 * (0.005 * 200 * alpha) * (55 - 5);
    return (kilowatts * loss / 100 + kilowatts) * kGcalPerKilowatt;
}

class LoadCalculation : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(alphas.Load(Wide(DataFile("coef.xml")).c_str())) << alphas.GetError();
    }
    double HotWater(const CConsumerInfo& info, double loss = 0) const {
        return loads.CalculateHotWater(info, 55, 5, loss);
    }

    CAlphaCoefValHolder alphas;
    CCalculationLoads loads{alphas};
};

TEST_F(LoadCalculation, HeatingAndVentilationOfOneBuilding) {
    const CConsumerInfo info = Building(5, 1000, 100, 0.25, 0.4);
    EXPECT_NEAR(loads.CalculateHeat(info), 100 * 5000 * 1.25 * kGcalPerWatt, 1e-15);
    EXPECT_NEAR(loads.CalculateHeat(info), 0.5374, 1e-4);
    EXPECT_NEAR(loads.CalculateVenting(info), 0.4 * 0.25 * 100 * 5000 * kGcalPerWatt, 1e-15);
    EXPECT_NEAR(loads.CalculateVenting(info), 0.0430, 1e-4);
}

TEST_F(LoadCalculation, AGroupTakesItsCoefficientsFromTheFirstBuilding) {
    const std::vector<CConsumer> group{Consumer(Building(2, 100, 50, 0.1, 0.2)),
                                       Consumer(Building(4, 300, 999, 9, 9))};
    EXPECT_NEAR(loads.CalculateHeat(group), 50 * 1200 * 1.1 * kGcalPerWatt, 1e-15);
    EXPECT_NEAR(loads.CalculateVenting(group), 0.2 * 0.1 * 50 * 1200 * kGcalPerWatt, 1e-15);
}

TEST_F(LoadCalculation, AnEmptyGroupHasNoLoad) {
    std::vector<CConsumer> none;
    EXPECT_EQ(loads.CalculateHeat(none), -1);
    EXPECT_EQ(loads.CalculateVenting(none), -1);
    EXPECT_EQ(loads.CalculateHotWater(none, 55, 5, 0), -1);
}

TEST_F(LoadCalculation, PerSystemFormsStoreIntoThatSystem) {
    CConsumer consumer = Consumer(Building(5, 1000, 100, 0.25, 0.4), 7);
    EXPECT_TRUE(loads.CalculateHeat(consumer, 7));
    EXPECT_TRUE(loads.CalculateVenting(consumer, 7));
    const SystemProp& stored = consumer.GetSystemsPropMap().at(7);
    EXPECT_NEAR(stored.m_HeatLoad, 0.5374, 1e-4);
    EXPECT_NEAR(stored.m_VentLoad, 0.0430, 1e-4);
    EXPECT_EQ(stored.m_HotWaterLoad, 0);
}

TEST_F(LoadCalculation, AConsumerWithoutTheSystemIsLeftAsItWas) {
    CConsumer consumer = Consumer(WaterUsers(100, 100), 7);
    const CConsumer before = consumer;
    EXPECT_FALSE(loads.CalculateHeat(consumer, 8));
    EXPECT_FALSE(loads.CalculateVenting(consumer, 8));
    EXPECT_FALSE(loads.CalculateHotWater(consumer, 8, 55, 5, 0));
    EXPECT_EQ(consumer, before);
}

TEST_F(LoadCalculation, ABuildingWithoutFloorsHasAHeatingLoadOfZero) {
    CConsumer consumer = Consumer(Building(0, 1000, 100, 0.25, 0));
    consumer.EditSystemProp(1)->m_HeatLoad = 5;
    EXPECT_TRUE(loads.CalculateHeat(consumer, 1));
    EXPECT_EQ(consumer.GetSystemsPropMap().at(1).m_HeatLoad, 0);
}

TEST_F(LoadCalculation, BuildingsWithoutDevicesHaveNoHotWaterLoad) {
    CConsumer consumer = Consumer(WaterUsers(100, 0));
    EXPECT_EQ(HotWater(consumer.GetInfo()), -1);
    EXPECT_FALSE(loads.CalculateHotWater(consumer, 1, 55, 5, 0));
    CConsumerInfo noFlow = WaterUsers(100, 10);
    noFlow.SetQCohrHohr(0);
    EXPECT_EQ(HotWater(noFlow), -1);
}

// Probability 0.05 with 100 devices: N*P = 5, between the rows 4 and 6.
TEST_F(LoadCalculation, ALowProbabilityUsesTheSecondTable) {
    const double alpha = 2.205 + (2.876 - 2.205) * (5 - 4) / (6 - 4);
    EXPECT_NEAR(HotWater(WaterUsers(100, 100)), HotWaterLoad(alpha), 1e-12);
    EXPECT_NEAR(HotWater(WaterUsers(100, 100), 5), HotWaterLoad(alpha) * 1.05, 1e-12);
}

// Probability 0.25 with 152 devices: between the rows 150 and 155 and the
// columns 0.2 and 0.3.
TEST_F(LoadCalculation, AHighProbabilityUsesTheFirstTable) {
    const double low = 0.6 + (0.62 - 0.6) * 2 / 5;
    const double high = 0.7 + (0.72 - 0.7) * 2 / 5;
    const double alpha = low + (0.25 - 0.2) * (high - low) / (0.3 - 0.2);
    EXPECT_NEAR(HotWater(WaterUsers(760, 152)), HotWaterLoad(alpha), 1e-12);
}

// A number of devices that is a row of the table needs no row after it: 200
// devices read the row 200 alone.
TEST_F(LoadCalculation, ARowOfTheFirstTableIsReadAlone) {
    EXPECT_NEAR(HotWater(WaterUsers(900, 150)), HotWaterLoad(0.7), 1e-12);
    EXPECT_NEAR(HotWater(WaterUsers(1200, 200)), HotWaterLoad(0.8), 1e-12);
}

// A probability of exactly 0.1 lies in neither range of the first table and
// is read from the second.
TEST_F(LoadCalculation, AProbabilityOfOneTenthUsesTheSecondTable) {
    const double alpha = 2.205 + (2.876 - 2.205) * (5 - 4) / (6 - 4);
    EXPECT_NEAR(HotWater(WaterUsers(100, 50)), HotWaterLoad(alpha), 1e-12);
}

TEST_F(LoadCalculation, TheGroupFormStoresTheProbabilities) {
    std::vector<CConsumer> group{Consumer(WaterUsers(100, 100))};
    EXPECT_GT(loads.CalculateHotWater(group, 55, 5, 0), 0);
    EXPECT_NEAR(group[0].GetInfo().GetPhotHour(), 0.05, 1e-15);
    EXPECT_NEAR(group[0].GetInfo().GetPhotSec(), 1000.0 / 72000, 1e-15);
}

TEST_F(LoadCalculation, OtherFormsLeaveTheProbabilitiesAlone) {
    CConsumer consumer = Consumer(WaterUsers(100, 100));
    EXPECT_TRUE(loads.CalculateHotWater(consumer, 1, 55, 5, 0));
    EXPECT_GT(consumer.GetSystemsPropMap().at(1).m_HotWaterLoad, 0);
    EXPECT_EQ(consumer.GetInfo().GetPhotHour(), 0);
    const CConsumerInfo info = WaterUsers(100, 100);
    EXPECT_GT(HotWater(info), 0);
    EXPECT_EQ(info.GetPhotSec(), 0);
}

// A building without water devices draws no hot water and leaves the group's
// load as it is; it adds no -1 to the group's flows.
TEST_F(LoadCalculation, ABuildingWithoutDevicesIsLeftOutOfAGroup) {
    std::vector<CConsumer> alone{Consumer(WaterUsers(100, 100))};
    std::vector<CConsumer> group{Consumer(WaterUsers(50, 0)), Consumer(WaterUsers(100, 100))};
    EXPECT_DOUBLE_EQ(loads.CalculateHotWater(group, 55, 5, 0),
                     loads.CalculateHotWater(alone, 55, 5, 0));
}

TEST_F(LoadCalculation, ABuildingWithDevicesButNoFlowsLeavesTheGroupWithoutLoad) {
    CConsumerInfo noFlow = WaterUsers(100, 10);
    noFlow.SetQCoHo(0);
    std::vector<CConsumer> group{Consumer(WaterUsers(100, 100)), Consumer(noFlow)};
    EXPECT_EQ(loads.CalculateHotWater(group, 55, 5, 0), -1);
}

TEST_F(LoadCalculation, AProbabilityOutsideTheTablesHasNoLoad) {
    // 0.0001 * 100 devices is below the first row of the second table.
    CConsumerInfo rare = WaterUsers(1, 50);
    rare.SetQHhru(0.1);
    EXPECT_EQ(HotWater(rare), -1);
    const CAlphaCoefValHolder none;
    EXPECT_EQ(CCalculationLoads(none).CalculateHotWater(WaterUsers(100, 100), 55, 5, 0), -1);
}

// Groups of several buildings whose devices draw differently. Worked by hand: a building's
// hourly flow is users × litres per user (its devices' probability × hourly flow × count), its
// weight is devices × hourly probability = users × litres per user / hourly device flow, and
// the group's N × P is the sum of the weights. The first building's probability picks the
// table.
TEST_F(LoadCalculation, GroupsOfSeveralBuildingsWeighTheirDevices) {
    const auto water = [](int users, int devices, double perUser, double flow, double hourly) {
        CConsumerInfo info;
        info.SetUsers(users);
        info.SetDevices(devices);
        info.SetQHhru(perUser);
        info.SetQCoHo(flow);
        info.SetQCohrHohr(hourly);
        return Consumer(info);
    };
    const auto load = [](double q0hr, double alpha, double loss) {
        const double kilowatts = 1.16 * (0.005 * q0hr * alpha) * (55 - 5);
        return (kilowatts * loss / 100 + kilowatts) * kGcalPerKilowatt;
    };
    const struct {
        const char* what;
        std::vector<CConsumer> group;
        double q0hr;
        double alpha;
        double loss;
        std::vector<double> probabilities;  // per hour, as stored into each building
    } cases[] = {
        {"two buildings, low probability: the second table at N*P = 3 + 2.4",
         {water(60, 100, 10, 0.2, 200), water(60, 50, 12, 0.1, 300)},
         (600.0 + 720) / 5.4,
         2.205 + (2.876 - 2.205) * (5.4 - 4) / (6 - 4),
         0,
         {0.03, 0.048}},
        {"two buildings, high probability: the first table, 152 devices, P = 32/152",
         {water(400, 100, 10, 0.2, 200), water(150, 52, 20, 0.25, 250)},
         7000.0 / 32,
         0.608 + (32.0 / 152 - 0.2) * (0.708 - 0.608) / (0.3 - 0.2),
         5,
         {0.2, 12.0 / 52}},
        {"three buildings, the first of low probability: the second table at N*P = 5.5",
         {water(10, 20, 10, 0.2, 200), water(30, 10, 10, 0.3, 150), water(20, 5, 15, 0.1, 100)},
         700.0 / 5.5,
         2.205 + (2.876 - 2.205) * (5.5 - 4) / (6 - 4),
         10,
         {0.025, 0.2, 0.6}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(loads.CalculateHotWater(c.group, 55, 5, c.loss), load(c.q0hr, c.alpha, c.loss),
                    1e-12);
        for (std::size_t i = 0; i < c.group.size(); ++i)
            EXPECT_NEAR(c.group[i].GetInfo().GetPhotHour(), c.probabilities[i], 1e-12) << i;
    }
}

}  // namespace
