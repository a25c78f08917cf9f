#include "warmline/exports/start/StartValues.h"

#include <cmath>

namespace wl::startvalues {

namespace {

// Equal within 1e-12 counts as reached, so a limit typed exactly is in its class.
bool AtLeast(double value, double limit) {
    return value > limit || std::fabs(value - limit) < 1e-12;
}

}  // namespace

double GetCorrosionAllowance(double outerDiameter) { return outerDiameter > 133.0 ? 3.0 : 1.0; }

double ToKgfPerCm2(double megapascals) { return megapascals * 10.19716213; }

int GetPipeCategory(double temperature, double pressure) {
    if (AtLeast(temperature, 450.0) || AtLeast(pressure, 80.0)) return 1;
    if (AtLeast(temperature, 350.0) && temperature < 450.0) return 2;
    if ((AtLeast(temperature, 250.0) && temperature < 350.0) || AtLeast(pressure, 16.0)) return 3;
    return 4;
}

}  // namespace wl::startvalues
