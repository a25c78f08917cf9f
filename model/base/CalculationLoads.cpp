/*
 * Works out heat, venting and hot water loads in gigacalories per hour, for a group of consumers
 * or for one. The public methods reduce their arguments to a list of building data and pass it to
 * HeatOf, VentingOf or HotWaterOf, so a single consumer is just a group of one. Hot water takes
 * several steps: probabilities are first written into each user's data, then read again to find
 * alpha in one of two tables. A load that cannot be worked out is -1, and the overloads that store
 * a result turn this into false.
 */
#include "model/base/CalculationLoads.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace wl::BaseModel {

namespace {

// An absolute margin, used both to treat tiny divisors as zero and to let a value on a table
// boundary count as inside.
constexpr double kTolerance = 1e-6;
constexpr double kGcalPerWatt = 8.59845e-7;
constexpr double kGcalPerKilowatt = 8.59845e-4;
// Negative so that it stays distinct from a real load of zero, which StoreLoad accepts.
constexpr double kNoLoad = -1;

// (sum of floors / number of buildings) x (sum of areas); Floors x Square for one.
double AreaOf(const std::vector<const CConsumerInfo*>& buildings) {
    // The list must not be empty, as its size is the divisor; callers check that first. Floors 2
    // and 4 with areas 100 and 300 give 6 / 2 x 400 = 1200, not the 1400 of adding up each
    // building's own product.
    double floors = 0;
    double square = 0;
    for (const CConsumerInfo* info : buildings) {
        floors += info->GetFloors();
        square += info->GetSquare();
    }
    return floors / static_cast<double>(buildings.size()) * square;
}

// The pointers lead into the consumers passed in, so that vector must stay unchanged while the
// result is in use.
std::vector<const CConsumerInfo*> BuildingsOf(const std::vector<CConsumer>& consumers) {
    std::vector<const CConsumerInfo*> buildings;
    for (const CConsumer& consumer : consumers) buildings.push_back(&consumer.GetInfo());
    return buildings;
}

// Stores a load worked out for the consumer alone into its system.
bool StoreLoad(CConsumer& consumer, LONG systemId, double SystemProp::*load,
               const std::function<double(CConsumerInfo&)>& calculate) {
    SystemProp* system = consumer.EditSystemProp(systemId);
    if (system == nullptr) return false;
    // The calculation may write probabilities into the data it gets, so it works on a copy and the
    // consumer keeps its own values.
    CConsumerInfo scratch = consumer.GetInfo();
    const double value = calculate(scratch);
    if (value < -kTolerance) return false;
    system->*load = value;
    return true;
}

}  // namespace

CCalculationLoads::CCalculationLoads(const CAlphaCoefValHolder& alphaCoefs)
    : m_AlphaCoefs(alphaCoefs) {}

double CCalculationLoads::CalculateHeat(const std::vector<CConsumer>& consumers) const {
    return HeatOf(BuildingsOf(consumers));
}

double CCalculationLoads::CalculateVenting(const std::vector<CConsumer>& consumers) const {
    return VentingOf(BuildingsOf(consumers));
}

// Unlike the overloads for one consumer, this one hands over the consumers' own data, so the
// probabilities worked out on the way remain in them.
double CCalculationLoads::CalculateHotWater(std::vector<CConsumer>& consumers, double tHot,
                                            double tCold, double loss) const {
    WaterUsers users;
    for (CConsumer& consumer : consumers) users.push_back(&consumer.GetInfo4M());
    return HotWaterOf(users, tHot, tCold, loss);
}

bool CCalculationLoads::CalculateHeat(CConsumer& consumer, LONG systemId) const {
    return StoreLoad(consumer, systemId, &SystemProp::m_HeatLoad,
                     [this](CConsumerInfo& info) { return HeatOf({&info}); });
}

bool CCalculationLoads::CalculateVenting(CConsumer& consumer, LONG systemId) const {
    return StoreLoad(consumer, systemId, &SystemProp::m_VentLoad,
                     [this](CConsumerInfo& info) { return VentingOf({&info}); });
}

bool CCalculationLoads::CalculateHotWater(CConsumer& consumer, LONG systemId, double tHot,
                                          double tCold, double loss) const {
    return StoreLoad(consumer, systemId, &SystemProp::m_HotWaterLoad,
                     [&](CConsumerInfo& info) { return HotWaterOf({&info}, tHot, tCold, loss); });
}

double CCalculationLoads::CalculateHeat(const CConsumerInfo& info) const { return HeatOf({&info}); }

double CCalculationLoads::CalculateVenting(const CConsumerInfo& info) const {
    return VentingOf({&info});
}

double CCalculationLoads::CalculateHotWater(const CConsumerInfo& info, double tHot, double tCold,
                                            double loss) const {
    CConsumerInfo scratch = info;
    return HotWaterOf({&scratch}, tHot, tCold, loss);
}

double CCalculationLoads::HeatOf(const Buildings& buildings) const {
    if (buildings.empty()) return kNoLoad;
    const CConsumerInfo& first = *buildings.front();
    return first.GetQo() * AreaOf(buildings) * (1 + first.GetK1()) * kGcalPerWatt;
}

// Takes the K1 part of the heat load times K2. With the same building and K2 0.6 this is 0.6 x
// 0.25 x 50 x 1000 = 7500 W, about 0.0064 Gcal/h.
double CCalculationLoads::VentingOf(const Buildings& buildings) const {
    if (buildings.empty()) return kNoLoad;
    const CConsumerInfo& first = *buildings.front();
    return first.GetK2() * first.GetK1() * first.GetQo() * AreaOf(buildings) * kGcalPerWatt;
}

double CCalculationLoads::HotWaterOf(const WaterUsers& users, double tHot, double tCold,
                                     double loss) const {
    if (users.empty()) return kNoLoad;
    WaterUsers drawing;
    long long devices = 0;  // wide enough for any group of int counts
    double weights = 0;     // sum of Devices x PhotHour
    double flows = 0;       // sum of the devices' hourly flows
    for (CConsumerInfo* info : users) {
        // Users without devices draw nothing and are passed over, but one with devices and
        // unusable data ends the whole calculation.
        if (info->GetDevices() <= 0) continue;
        // Must run before GetPhotHour is read below, because this call is what stores the
        // probabilities.
        const double flow = CalcPhotHouerQN(*info);
        if (flow < 0) return kNoLoad;
        devices += info->GetDevices();
        weights += info->GetDevices() * info->GetPhotHour();
        flows += flow;
        drawing.push_back(info);
    }
    // Also catches a group in which nobody has devices, so drawing has a first element from here
    // on.
    if (weights < kTolerance) return kNoLoad;
    // The average of the users' QCohrHohr, weighted by devices and hourly probability; for a
    // single user it is exactly that user's value.
    const double q0hr = flows / weights;
    // Above a probability of 0.1 and up to 200 devices the first table holds
    // alpha, everywhere else the second.
    const double firstProbability = drawing.front()->GetPhotHour();
    // Capped before the cast, since a larger sum would not fit into an int.
    const int count = static_cast<int>(std::min<long long>(devices, INT_MAX));
    const bool byDevices = firstProbability - 0.1 > kTolerance && count <= 200;
    const double alpha = byDevices ? CalcAlphaHrLess200(q0hr, drawing, count)
                                   : CalcAlphaHrMore200(q0hr, drawing, count);
    if (alpha < kTolerance) return kNoLoad;
    const double qhr = 0.005 * q0hr * alpha;       // cubic metres per hour
    const double q = 1.16 * qhr * (tHot - tCold);  // kilowatts
    // The loss is a percentage added on top. With q0hr 300, alpha 2, water from 5 to 60 degrees
    // and a loss of 10, qhr is 3, q is 191.4 and the load is 210.54 kW, about 0.181 Gcal/h.
    return (q * loss / 100 + q) * kGcalPerKilowatt;
}

// Stores both probabilities in info and returns the hourly flow. For 100 users with QHhru 10 and
// 50 devices with QCoHo 0.2 and QCohrHohr 200, perSecond is 36000, the first probability about
// 0.0278, the hourly one 0.1 and the flow 1000.
double CCalculationLoads::CalcPhotHouerQN(CConsumerInfo& info) {
    const double perSecond = info.GetQCoHo() * 3600 * info.GetDevices();
    if (perSecond < kTolerance) return kNoLoad;
    const double probability = info.GetUsers() * info.GetQHhru() / perSecond;
    info.SetPhotSec(probability);
    if (info.GetQCohrHohr() < kTolerance) return kNoLoad;
    const double hourly = probability * 3600 * info.GetQCoHo() / info.GetQCohrHohr();
    info.SetPhotHouer(hourly);
    return hourly * info.GetQCohrHohr() * info.GetDevices();
}

// Needs the PhotSec values that CalcPhotHouerQN stores. It multiplies their average per device by
// 3600 and the weighted average of QCoHo, then divides by q0hr. The single user of that example
// gives 0.1 again.
double CCalculationLoads::CalcPHrHour(double q0hr, const WaterUsers& users) {
    if (q0hr < kTolerance || users.empty()) return kNoLoad;
    double devices = 0;
    double weights = 0;  // sum of Devices x PhotSec
    double flows = 0;    // sum of PhotSec x QCoHo x Devices
    for (const CConsumerInfo* info : users) {
        devices += info->GetDevices();
        weights += info->GetDevices() * info->GetPhotSec();
        flows += info->GetPhotSec() * info->GetQCoHo() * info->GetDevices();
    }
    if (weights < kTolerance || devices < 1) return kNoLoad;
    return (weights / devices) * 3600 * (flows / weights) / q0hr;
}

double CCalculationLoads::CalcAlphaHrMore200(double q0hr, const WaterUsers& users,
                                             int devices) const {
    // Kept apart because the lookup overwrites info.np with the value of the row below, and the
    // interpolation needs both.
    const double product = CalcPHrHour(q0hr, users) * devices;
    CalculationInfoMore200 info;
    info.np = product;
    m_AlphaCoefs.GetCoefMore200(info);
    // The fields start at zero, so a row the lookup leaves unfilled is refused here, as are two
    // equal rows that would make the divisor zero.
    if (info.np < kTolerance || info.npNext < kTolerance || info.coefNp < kTolerance ||
        info.coefNpNext < kTolerance || std::abs(info.npNext - info.np) < kTolerance)
        return kNoLoad;
    return (info.coefNpNext - info.coefNp) * (product - info.np) / (info.npNext - info.np) +
           info.coefNp;
}

// Interpolates twice, first between two rows by number of devices, then between two columns by
// probability. For 25 devices between rows 20 and 30 with alphas 2 and 3, a column gets 2.5.
double CCalculationLoads::CalcAlphaHrLess200(double q0hr, const WaterUsers& users,
                                             int devices) const {
    CalculationInfoLess200 info;
    info.n = devices;
    m_AlphaCoefs.GetCoefLess200(info);
    const std::size_t columns = info.pVec.size();
    // A number of devices that is a row of the table needs no row above it.
    const bool onRow = info.n == devices;
    // Checked before the loops, which index these vectors by the column count of pVec.
    if (info.coefN.size() != columns || (!onRow && info.coefNNext.size() != columns))
        return kNoLoad;
    std::vector<double> alphas(info.coefN);
    if (!onRow) {
        for (std::size_t k = 0; k < columns; ++k) {
            alphas[k] =
                (info.coefNNext[k] - info.coefN[k]) * (devices - info.n) / (info.nNext - info.n) +
                info.coefN[k];
        }
    }
    const double probability = CalcPHrHour(q0hr, users);
    const std::vector<double>& p = info.pVec;
    // Written as k + 1 < columns because columns - 1 would wrap around for an empty table.
    for (std::size_t k = 0; k + 1 < columns; ++k) {
        // The margin accepts a probability lying on the first or last column. One outside the
        // columns matches no pair and ends in -1.
        if (probability - p[k] > -kTolerance && p[k + 1] - probability > -kTolerance) {
            if (alphas[k] < kTolerance || alphas[k + 1] < kTolerance || p[k] < kTolerance ||
                p[k + 1] < kTolerance || p[k + 1] - p[k] < kTolerance)
                return kNoLoad;
            return (probability - p[k]) * (alphas[k + 1] - alphas[k]) / (p[k + 1] - p[k]) +
                   alphas[k];
        }
    }
    return kNoLoad;
}

}  // namespace wl::BaseModel
