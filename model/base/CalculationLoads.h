#pragma once
// The design heat loads of consumers, in gigacalories per hour: heating,
// ventilation and hot water, from their building data and the tables of the
// coefficient alpha. A load that cannot be worked out is -1 (false for the
// forms that store it into a consumer's system).

#include <vector>

#include "model/base/AlphaCoefValHolder.h"
#include "model/base/Consumer.h"

namespace wl::BaseModel {

class CCalculationLoads {
public:
    // The holder is not copied and must outlive the calculator.
    explicit CCalculationLoads(const CAlphaCoefValHolder& alphaCoefs);

    // Group forms: the load of the consumers together.
    double CalculateHeat(const std::vector<CConsumer>& consumers) const;
    double CalculateVenting(const std::vector<CConsumer>& consumers) const;
    // Also stores each consumer's probabilities of device action. Consumers
    // without water devices draw no hot water and are left out; one with
    // devices but without their flows makes the load -1.
    double CalculateHotWater(std::vector<CConsumer>& consumers, double tHot, double tCold,
                             double loss) const;

    // Per-system forms: the consumer's own load stored into its system.
    bool CalculateHeat(CConsumer& consumer, LONG systemId) const;
    bool CalculateVenting(CConsumer& consumer, LONG systemId) const;
    bool CalculateHotWater(CConsumer& consumer, LONG systemId, double tHot, double tCold,
                           double loss) const;

    // Building-data forms: the load of one building; the data stay as they are.
    double CalculateHeat(const CConsumerInfo& info) const;
    double CalculateVenting(const CConsumerInfo& info) const;
    double CalculateHotWater(const CConsumerInfo& info, double tHot, double tCold,
                             double loss) const;

private:
    using Buildings = std::vector<const CConsumerInfo*>;
    using WaterUsers = std::vector<CConsumerInfo*>;

    double HeatOf(const Buildings& buildings) const;
    double VentingOf(const Buildings& buildings) const;
    double HotWaterOf(const WaterUsers& users, double tHot, double tCold, double loss) const;

    static double CalcPhotHouerQN(CConsumerInfo& info);
    static double CalcPHrHour(double q0hr, const WaterUsers& users);
    double CalcAlphaHrLess200(double q0hr, const WaterUsers& users, int devices) const;
    double CalcAlphaHrMore200(double q0hr, const WaterUsers& users, int devices) const;

    const CAlphaCoefValHolder& m_AlphaCoefs;
};

}  // namespace wl::BaseModel
