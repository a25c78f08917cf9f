#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/selftest/UnitChecks.h"
#include "platform/testing/RunProgram.h"

namespace {

using namespace kest;

// `value` of From in To, as the library converts it.
template <class To, class From>
double Convert(double value) {
    From from;
    from.SetRealParam(value);
    return To(checks::Operand<To>(from)).GetRealParam();
}

double GnuUnits(const std::string& from, const std::string& to) {
    const auto result = kest::testing::RunProgram({"units", "-t", "-d", "15", from, to});
    EXPECT_TRUE(result.ran && result.exitCode == 0) << from << " -> " << to << result.errors;
    return std::stod(result.output);
}

struct OracleCase {
    const char* from;
    const char* to;
    double library;
    double expected;
};

bool Close(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); }

TEST(UnitsOracle, TheLibraryAgreesWithGnuUnits) {
    const OracleCase cases[] = {
        {"3.5 in", "mm", Convert<CMilliMetr, CInch>(3.5), 88.9},
        {"2.5 kg", "mg", Convert<CMilliGramms, CKiloGramm>(2.5), 2.5e6},
        {"7.85 tonne/m^3", "kg/m^3", Convert<CKiloGrammPerMetrCubic, CTonnsPerMetrCubic>(7.85),
         7850},
        {"7.85 tonne/m^3", "g/ml", Convert<CGrammPerCentiMetrCubic, CTonnsPerMetrCubic>(7.85),
         7.85},
        {"0.5 mm/kgf", "m/N", Convert<CMetrPerNewton, CMiliMetrPerKilogramForce>(0.5),
         5.098581064889642e-5},
        {"1 kN + 1 kgf", "N",
         Convert<CNewton, CKiloNewton>(1) + Convert<CNewton, CKilogramForce>(1), 1009.80665},
        {"1 kgf cm", "N m", Convert<CNewtonMetr, CKilogramForceCentiMetr>(1), 0.0980665},
        {"1 tonne force m", "kN m", Convert<CKiloNewtonMetr, CTonneForceMetr>(1), 9.80665},
        {"1 radian", "arcsec", Convert<CAngleSeconds, CAngleRadian>(1), 206264.8062470964},
        {"30 arcmin", "radian", Convert<CAngleRadian, CAngleMinutes>(30), 0.008726646259971648},
        {"1 MPa", "tonne force/m^2", Convert<CTonneForcePerMeterSquare, CMegaPascals>(1),
         101.9716212978},
        {"16 kgf/cm^2", "MPa", Convert<CMegaPascals, CKilogramForcePerCentiMeterSquare>(16),
         1.569064},
        {"2.5 hr", "min", Convert<CMinutes, CHours>(2.5), 150},
        {"1.8 tonne force/m^3", "kN/m^3",
         Convert<CKiloNewtonPerMetrCubic, CTonneForcePerMetrCubic>(1.8), 17.65197},
    };
    for (const OracleCase& c : cases) {
        const double oracle = GnuUnits(c.from, c.to);
        EXPECT_TRUE(Close(c.library, oracle)) << c.from << ": " << c.library << " vs " << oracle;
        EXPECT_TRUE(Close(c.library, c.expected)) << c.from << ": " << c.library;
    }
}

}  // namespace
