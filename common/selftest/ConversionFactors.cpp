#include "common/selftest/ConversionFactors.h"

#include "common/units/Units.h"

namespace kest {

namespace {

ConversionFactorTable gTable;

}  // namespace

ConversionFactorTable& ConversionFactors() { return gTable; }

void SetConversionFactor(UnitKey target, UnitKey source, double factor) {
    gTable[target][source] = factor;
}

bool FindDirectConversionFactor(UnitKey target, UnitKey source, double& factor) {
    if (target == source) {
        factor = 1.0;
        return true;
    }
    const auto inner = gTable.find(target);
    if (inner == gTable.end()) return false;
    const auto entry = inner->second.find(source);
    if (entry == inner->second.end()) return false;
    factor = entry->second;
    return true;
}

bool FindConversionFactor(UnitKey target, UnitKey source, double& factor) {
    if (FindDirectConversionFactor(target, source, factor)) return true;
    double reverse = 0.0;
    if (!FindDirectConversionFactor(source, target, reverse)) return false;
    factor = 1.0 / reverse;
    return true;
}

bool GetConversionFactor(UnitKey target, UnitKey source, double& factor) {
    if (gTable.empty()) FillConversionFactors();
    return FindConversionFactor(target, source, factor);
}

// The expected factors are written out, not derived from the units: they are what the
// units are checked against.
void FillConversionFactors() {
    gTable.clear();
    // length
    SetConversionFactor<CMilliMetr, CCentiMetr>(10);
    SetConversionFactor<CMilliMetr, CDeciMetr>(100);
    SetConversionFactor<CMilliMetr, CMetr>(1000);
    SetConversionFactor<CMilliMetr, CKiloMetr>(1000000);
    SetConversionFactor<CMilliMetr, CInch>(25.4);
    SetConversionFactor<CCentiMetr, CDeciMetr>(10);
    SetConversionFactor<CCentiMetr, CMetr>(100);
    SetConversionFactor<CCentiMetr, CKiloMetr>(100000);
    SetConversionFactor<CCentiMetr, CInch>(2.54);
    SetConversionFactor<CDeciMetr, CMetr>(10);
    SetConversionFactor<CDeciMetr, CKiloMetr>(10000);
    SetConversionFactor<CDeciMetr, CInch>(0.254);
    SetConversionFactor<CMetr, CKiloMetr>(1000);
    SetConversionFactor<CMetr, CInch>(0.0254);
    SetConversionFactor<CKiloMetr, CInch>(2.54e-05);
    // force
    SetConversionFactor<CNewton, CKiloNewton>(1000);
    SetConversionFactor<CNewton, CGramForce>(0.00980665);
    SetConversionFactor<CNewton, CKilogramForce>(9.80665);
    SetConversionFactor<CNewton, CTonneForce>(9806.65);
    SetConversionFactor<CKiloNewton, CGramForce>(9.80665e-06);
    SetConversionFactor<CKiloNewton, CKilogramForce>(0.00980665);
    SetConversionFactor<CKiloNewton, CTonneForce>(9.80665);
    SetConversionFactor<CGramForce, CKilogramForce>(1000);
    SetConversionFactor<CGramForce, CTonneForce>(1000000);
    SetConversionFactor<CKilogramForce, CTonneForce>(1000);
    // mass
    SetConversionFactor<CMilliGramms, CGramms>(1000);
    SetConversionFactor<CMilliGramms, CKiloGramm>(1000000);
    SetConversionFactor<CGramms, CKiloGramm>(1000);
    // volume
    SetConversionFactor<CCentiMetrCubic, CDeciMetrCubic>(1000);
    SetConversionFactor<CCentiMetrCubic, CMetrCubic>(1000000);
    SetConversionFactor<CDeciMetrCubic, CMetrCubic>(1000);
    // density
    SetConversionFactor<CGrammPerCentiMetrCubic, CKiloGrammPerDeciMetrCubic>(1);
    SetConversionFactor<CGrammPerCentiMetrCubic, CKiloGrammPerMetrCubic>(0.001);
    SetConversionFactor<CGrammPerCentiMetrCubic, CTonnsPerMetrCubic>(1);
    SetConversionFactor<CKiloGrammPerDeciMetrCubic, CKiloGrammPerMetrCubic>(0.001);
    SetConversionFactor<CKiloGrammPerDeciMetrCubic, CTonnsPerMetrCubic>(1);
    SetConversionFactor<CKiloGrammPerMetrCubic, CTonnsPerMetrCubic>(1000);
    // pressure
    SetConversionFactor<CPascals, CKiloPascals>(1000);
    SetConversionFactor<CPascals, CMegaPascals>(1000000);
    SetConversionFactor<CPascals, CGramForcePerMeterSquare>(0.00980665);
    SetConversionFactor<CPascals, CKilogramForcePerMeterSquare>(9.80665);
    SetConversionFactor<CPascals, CTonneForcePerMeterSquare>(9806.65);
    SetConversionFactor<CPascals, CKilogramForcePerCentiMeterSquare>(98066.5);
    SetConversionFactor<CKiloPascals, CMegaPascals>(1000);
    SetConversionFactor<CKiloPascals, CGramForcePerMeterSquare>(9.80665e-06);
    SetConversionFactor<CKiloPascals, CKilogramForcePerMeterSquare>(0.00980665);
    SetConversionFactor<CKiloPascals, CTonneForcePerMeterSquare>(9.80665);
    SetConversionFactor<CKiloPascals, CKilogramForcePerCentiMeterSquare>(98.0665);
    SetConversionFactor<CMegaPascals, CGramForcePerMeterSquare>(9.80665e-09);
    SetConversionFactor<CMegaPascals, CKilogramForcePerMeterSquare>(9.80665e-06);
    SetConversionFactor<CMegaPascals, CTonneForcePerMeterSquare>(0.00980665);
    SetConversionFactor<CMegaPascals, CKilogramForcePerCentiMeterSquare>(0.0980665);
    SetConversionFactor<CGramForcePerMeterSquare, CKilogramForcePerMeterSquare>(1000);
    SetConversionFactor<CGramForcePerMeterSquare, CTonneForcePerMeterSquare>(1000000);
    SetConversionFactor<CGramForcePerMeterSquare, CKilogramForcePerCentiMeterSquare>(10000000);
    SetConversionFactor<CKilogramForcePerMeterSquare, CTonneForcePerMeterSquare>(1000);
    SetConversionFactor<CKilogramForcePerMeterSquare, CKilogramForcePerCentiMeterSquare>(10000);
    SetConversionFactor<CTonneForcePerMeterSquare, CKilogramForcePerCentiMeterSquare>(10);
    // plane angle
    SetConversionFactor<CAngleSeconds, CAngleMinutes>(60);
    SetConversionFactor<CAngleSeconds, CAngleDegree>(3600);
    SetConversionFactor<CAngleSeconds, CAngleRadian>(206264.806247);
    SetConversionFactor<CAngleMinutes, CAngleDegree>(60);
    SetConversionFactor<CAngleMinutes, CAngleRadian>(3437.7467707);
    SetConversionFactor<CAngleDegree, CAngleRadian>(57.2957795);
    // time
    SetConversionFactor<CSeconds, CMinutes>(60);
    SetConversionFactor<CSeconds, CHours>(3600);
    SetConversionFactor<CMinutes, CHours>(60);
    // angular compliance
    SetConversionFactor<CDegreesPerKilogramForcePerCentiMetr, CRadiansPerKilogramForcePerCentiMetr>(
        57.2957795);
    // area
    SetConversionFactor<CMiliMetrSquare, CCentiMetrSquare>(100);
    SetConversionFactor<CMiliMetrSquare, CDeciMetrSquare>(10000);
    SetConversionFactor<CMiliMetrSquare, CMetrSquare>(1000000);
    SetConversionFactor<CMiliMetrSquare, CKiloMetrSquare>(1e12);
    SetConversionFactor<CCentiMetrSquare, CDeciMetrSquare>(100);
    SetConversionFactor<CCentiMetrSquare, CMetrSquare>(10000);
    SetConversionFactor<CCentiMetrSquare, CKiloMetrSquare>(1e10);
    SetConversionFactor<CDeciMetrSquare, CMetrSquare>(100);
    SetConversionFactor<CDeciMetrSquare, CKiloMetrSquare>(1e8);
    SetConversionFactor<CMetrSquare, CKiloMetrSquare>(1000000);
    // linear compliance
    SetConversionFactor<CMiliMetrPerNewton, CCentiMetrPerNewton>(10);
    SetConversionFactor<CMiliMetrPerNewton, CDeciMetrPerNewton>(100);
    SetConversionFactor<CMiliMetrPerNewton, CMetrPerNewton>(1000);
    SetConversionFactor<CMiliMetrPerNewton, CMiliMetrPerKilogramForce>(0.10197162129779282);
    SetConversionFactor<CMiliMetrPerNewton, CCentiMetrPerKilogramForce>(1.0197162129779282);
    SetConversionFactor<CMiliMetrPerNewton, CDeciMetrPerKilogramForce>(10.197162129779283);
    SetConversionFactor<CMiliMetrPerNewton, CMetrPerKilogramForce>(101.97162129779282);
    SetConversionFactor<CCentiMetrPerNewton, CDeciMetrPerNewton>(10);
    SetConversionFactor<CCentiMetrPerNewton, CMetrPerNewton>(100);
    SetConversionFactor<CCentiMetrPerNewton, CMiliMetrPerKilogramForce>(0.010197162129779282);
    SetConversionFactor<CCentiMetrPerNewton, CCentiMetrPerKilogramForce>(0.10197162129779282);
    SetConversionFactor<CCentiMetrPerNewton, CDeciMetrPerKilogramForce>(1.0197162129779282);
    SetConversionFactor<CCentiMetrPerNewton, CMetrPerKilogramForce>(10.197162129779283);
    SetConversionFactor<CDeciMetrPerNewton, CMetrPerNewton>(10);
    SetConversionFactor<CDeciMetrPerNewton, CMiliMetrPerKilogramForce>(0.0010197162129779282);
    SetConversionFactor<CDeciMetrPerNewton, CCentiMetrPerKilogramForce>(0.010197162129779282);
    SetConversionFactor<CDeciMetrPerNewton, CDeciMetrPerKilogramForce>(0.10197162129779282);
    SetConversionFactor<CDeciMetrPerNewton, CMetrPerKilogramForce>(1.0197162129779282);
    SetConversionFactor<CMetrPerNewton, CMiliMetrPerKilogramForce>(0.00010197162129779283);
    SetConversionFactor<CMetrPerNewton, CCentiMetrPerKilogramForce>(0.0010197162129779282);
    SetConversionFactor<CMetrPerNewton, CDeciMetrPerKilogramForce>(0.010197162129779282);
    SetConversionFactor<CMetrPerNewton, CMetrPerKilogramForce>(0.10197162129779282);
    SetConversionFactor<CMiliMetrPerKilogramForce, CCentiMetrPerKilogramForce>(10);
    SetConversionFactor<CMiliMetrPerKilogramForce, CDeciMetrPerKilogramForce>(100);
    SetConversionFactor<CMiliMetrPerKilogramForce, CMetrPerKilogramForce>(1000);
    SetConversionFactor<CCentiMetrPerKilogramForce, CDeciMetrPerKilogramForce>(10);
    SetConversionFactor<CCentiMetrPerKilogramForce, CMetrPerKilogramForce>(100);
    SetConversionFactor<CDeciMetrPerKilogramForce, CMetrPerKilogramForce>(10);
    // unit weight
    SetConversionFactor<CNewtonPerMetrCubic, CKiloNewtonPerMetrCubic>(1000);
    SetConversionFactor<CNewtonPerMetrCubic, CGramForcePerMetrCubic>(0.00980665);
    SetConversionFactor<CNewtonPerMetrCubic, CKilogramForcePerMetrCubic>(9.80665);
    SetConversionFactor<CNewtonPerMetrCubic, CTonneForcePerMetrCubic>(9806.65);
    SetConversionFactor<CKiloNewtonPerMetrCubic, CGramForcePerMetrCubic>(9.80665e-06);
    SetConversionFactor<CKiloNewtonPerMetrCubic, CKilogramForcePerMetrCubic>(0.00980665);
    SetConversionFactor<CKiloNewtonPerMetrCubic, CTonneForcePerMetrCubic>(9.80665);
    SetConversionFactor<CGramForcePerMetrCubic, CKilogramForcePerMetrCubic>(1000);
    SetConversionFactor<CGramForcePerMetrCubic, CTonneForcePerMetrCubic>(1000000);
    SetConversionFactor<CKilogramForcePerMetrCubic, CTonneForcePerMetrCubic>(1000);
    // torque; a kilogram-force centimetre is a hundredth of a kilogram-force metre
    SetConversionFactor<CNewtonMetr, CKiloNewtonMetr>(1000);
    SetConversionFactor<CNewtonMetr, CGramForceMetr>(0.00980665);
    SetConversionFactor<CNewtonMetr, CKilogramForceMetr>(9.80665);
    SetConversionFactor<CNewtonMetr, CTonneForceMetr>(9806.65);
    SetConversionFactor<CNewtonMetr, CKilogramForceCentiMetr>(0.0980665);
    SetConversionFactor<CKiloNewtonMetr, CGramForceMetr>(9.80665e-06);
    SetConversionFactor<CKiloNewtonMetr, CKilogramForceMetr>(0.00980665);
    SetConversionFactor<CKiloNewtonMetr, CTonneForceMetr>(9.80665);
    SetConversionFactor<CKiloNewtonMetr, CKilogramForceCentiMetr>(9.80665e-05);
    SetConversionFactor<CGramForceMetr, CKilogramForceMetr>(1000);
    SetConversionFactor<CGramForceMetr, CTonneForceMetr>(1000000);
    SetConversionFactor<CGramForceMetr, CKilogramForceCentiMetr>(10);
    SetConversionFactor<CKilogramForceMetr, CTonneForceMetr>(1000);
    SetConversionFactor<CKilogramForceMetr, CKilogramForceCentiMetr>(0.01);
    SetConversionFactor<CTonneForceMetr, CKilogramForceCentiMetr>(1e-05);
    // power
    SetConversionFactor<CWatt, CKiloWatt>(1000);
    SetConversionFactor<CWatt, CMegaWatt>(1000000);
    SetConversionFactor<CWatt, CHorsepower>(735.499);
    SetConversionFactor<CKiloWatt, CMegaWatt>(1000);
    SetConversionFactor<CKiloWatt, CHorsepower>(0.735499);
    SetConversionFactor<CMegaWatt, CHorsepower>(0.000735499);
}

}  // namespace kest
