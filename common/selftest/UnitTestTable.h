#pragma once
// The generated self-tests of the units as data. A unit with tests is a row of
// KEST_UNIT_TESTS; a family whose units all have rows is a row of KEST_UNIT_TEST_FAMILIES,
// with its units in suite order, and its entry point runs them. UnitTestClasses.h makes
// the classes, SuiteBuilders.cpp the suites.

// unit class under test, stem of its test classes (CTest<Stem>), name text, quantity
#define KEST_UNIT_TESTS(TEST)                                                                      \
    TEST(CDegreesPerKilogramForcePerCentiMetr, DegreesPerKilogramForcePerCentiMetr,                \
         "DegreesPerKilogramForcePerCentiMetr", CAngularCompliance)                                \
    TEST(CRadiansPerKilogramForcePerCentiMetr, RadiansPerKilogramForcePerCentiMetr,                \
         "RadiansPerKilogramForcePerCentiMetr", CAngularCompliance)                                \
    TEST(CMiliMetrSquare, MiliMetrSquare, "MiliMetrSquare", CArea)                                 \
    TEST(CCentiMetrSquare, CentiMetrSquare, "CentiMetrSquare", CArea)                              \
    TEST(CDeciMetrSquare, DeciMetrSquare, "DeciMetrSquare", CArea)                                 \
    TEST(CMetrSquare, MetrSquare, "MetrSquare", CArea)                                             \
    TEST(CKiloMetrSquare, KiloMetrSquare, "KiloMetrSquare", CArea)                                 \
    TEST(CGramForce, GramForce, "GramForce", CForce)                                               \
    TEST(CKilogramForce, KiloGramForce, "KiloGramForce", CForce)                                   \
    TEST(CTonneForce, TonneForce, "CTonneForce", CForce)                                           \
    TEST(CCentiMetrPerKilogramForce, CentiMetrPerKilogramForce, "CentiMetrPerKilogramForce",       \
         CLinearCompliance)                                                                        \
    TEST(CCentiMetrPerNewton, CentiMetrPerNewton, "CentiMetrPerNewton", CLinearCompliance)         \
    TEST(CDeciMetrPerKilogramForce, DeciMetrPerKilogramForce, "DeciMetrPerKilogramForce",          \
         CLinearCompliance)                                                                        \
    TEST(CDeciMetrPerNewton, DeciMetrPerNewton, "DeciMetrPerNewton", CLinearCompliance)            \
    TEST(CMetrPerKilogramForce, MetrPerKilogramForce, "MetrPerKilogramForce", CLinearCompliance)   \
    TEST(CMetrPerNewton, MetrPerNewton, "MetrPerNewton", CLinearCompliance)                        \
    TEST(CMiliMetrPerKilogramForce, MiliMetrPerKilogramForce, "MiliMetrPerKilogramForce",          \
         CLinearCompliance)                                                                        \
    TEST(CMiliMetrPerNewton, MiliMetrPerNewton, "MiliMetrPerNewton", CLinearCompliance)            \
    TEST(CGrammPerCentiMetrCubic, GrammPerCentiMetrCubic, "GrammPerCentiMetrCubic", CDensity)      \
    TEST(CKiloGrammPerDeciMetrCubic, KiloGrammPerDeciMetrCubic, "KiloGrammPerDeciMetrCubic",       \
         CDensity)                                                                                 \
    TEST(CKiloGrammPerMetrCubic, KiloGrammPerMetrCubic, "KiloGrammPerMetrCubic", CDensity)         \
    TEST(CTonnsPerMetrCubic, TonnsPerMetrCubic, "TonnsPerMetrCubic", CDensity)                     \
    TEST(CNewton, Newton, "Newton", CForce)                                                        \
    TEST(CKiloNewton, KiloNewton, "KiloNewton", CForce)                                            \
    TEST(CMilliMetr, Milimetr, "Milimetr", CLength)                                                \
    TEST(CCentiMetr, CentiMetr, "CentiMetr", CLength)                                              \
    TEST(CDeciMetr, DeciMetr, "DeciMetr", CLength)                                                 \
    TEST(CMetr, Metr, "Metr", CLength)                                                             \
    TEST(CKiloMetr, KiloMetr, "KiloMetr", CLength)                                                 \
    TEST(CInch, Inch, "Inch", CLength)                                                             \
    TEST(CGramms, Gramms, "Gramms", CMass)                                                         \
    TEST(CMilliGramms, MilliGramms, "MilliGramms", CMass)                                          \
    TEST(CKiloGramm, KiloGramm, "KiloGramm", CMass)                                                \
    TEST(CAngleDegree, AngleDegree, "AngleDegree", CPlaneAngle)                                    \
    TEST(CAngleMinutes, AngleMinutes, "AngleMinutes", CPlaneAngle)                                 \
    TEST(CAngleRadian, AngleRadian, "AngleRadian", CPlaneAngle)                                    \
    TEST(CAngleSeconds, AngleSeconds, "AngleSeconds", CPlaneAngle)                                 \
    TEST(CKiloWatt, KiloWatt, "KiloWatt", CPower)                                                  \
    TEST(CMegaWatt, MegaWatt, "MegaWatt", CPower)                                                  \
    TEST(CWatt, Watt, "Watt", CPower)                                                              \
    TEST(CHorsepower, Horsepower, "Horsepower", CPower)                                            \
    TEST(CKiloPascals, KiloPascals, "KiloPascals", CPressure)                                      \
    TEST(CMegaPascals, MegaPascals, "MegaPascals", CPressure)                                      \
    TEST(CPascals, Pascals, "Pascals", CPressure)                                                  \
    TEST(CGramForcePerMeterSquare, GramForcePerMeterSquare, "GramForcePerMeterSquare", CPressure)  \
    TEST(CKilogramForcePerMeterSquare, KilogramForcePerMeterSquare, "KilogramForcePerMeterSquare", \
         CPressure)                                                                                \
    TEST(CTonneForcePerMeterSquare, TonneForcePerMeterSquare, "TonneForcePerMeterSquare",          \
         CPressure)                                                                                \
    TEST(CKilogramForcePerCentiMeterSquare, KilogramForcePerCentiMeterSquare,                      \
         "KilogramForcePerCentiMeterSquare", CPressure)                                            \
    TEST(CHours, Hours, "Hours", CTimePQ)                                                          \
    TEST(CMinutes, Minutes, "Minutes", CTimePQ)                                                    \
    TEST(CSeconds, Seconds, "Seconds", CTimePQ)                                                    \
    TEST(CNewtonMetr, NewtonMetr, "NewtonMetr", CTorque)                                           \
    TEST(CKiloNewtonMetr, KiloNewtonMetr, "KiloNewtonMetr", CTorque)                               \
    TEST(CGramForceMetr, GramForceMetr, "GramForceMetr", CTorque)                                  \
    TEST(CKilogramForceMetr, KilogramForceMetr, "KilogramForceMetr", CTorque)                      \
    TEST(CTonneForceMetr, TonneForceMetr, "TonneForceMetr", CTorque)                               \
    TEST(CKilogramForceCentiMetr, KilogramForceCentiMetr, "KilogramForceCentiMetr", CTorque)       \
    TEST(CGramForcePerMetrCubic, GramForcePerMetrCubic, "GramForcePerMetrCubic", CUnitWeight)      \
    TEST(CKilogramForcePerMetrCubic, KilogramForcePerMetrCubic, "KilogramForcePerMetrCubic",       \
         CUnitWeight)                                                                              \
    TEST(CTonneForcePerMetrCubic, TonneForcePerMetrCubic, "TonneForcePerMetrCubic", CUnitWeight)   \
    TEST(CNewtonPerMetrCubic, NewtonPerMetrCubic, "NewtonPerMetrCubic", CUnitWeight)               \
    TEST(CKiloNewtonPerMetrCubic, KiloNewtonPerMetrCubic, "KiloNewtonPerMetrCubic", CUnitWeight)   \
    TEST(CCentiMetrCubic, CentiMetrCubic, "CentiMetrCubic", CVolume)                               \
    TEST(CDeciMetrCubic, DeciMetreCubic, "DeciMetreCubic", CVolume)                                \
    TEST(CMetrCubic, MetrCubic, "MetrCubic", CVolume)

// family (its entry point without Test), the list of its units' stems in suite order
#define KEST_UNIT_TEST_FAMILIES(FAMILY)                      \
    FAMILY(AngularCompliance, KEST_ANGULAR_COMPLIANCE_SUITE) \
    FAMILY(Area, KEST_AREA_SUITE)                            \
    FAMILY(LinearCompliance, KEST_LINEAR_COMPLIANCE_SUITE)   \
    FAMILY(Force, KEST_FORCE_SUITE)                          \
    FAMILY(Density, KEST_DENSITY_SUITE)                      \
    FAMILY(Length, KEST_LENGTH_SUITE)                        \
    FAMILY(Mass, KEST_MASS_SUITE)                            \
    FAMILY(PlaneAngle, KEST_PLANE_ANGLE_SUITE)               \
    FAMILY(Pressure, KEST_PRESSURE_SUITE)                    \
    FAMILY(Time, KEST_TIME_SUITE)                            \
    FAMILY(Volume, KEST_VOLUME_SUITE)                        \
    FAMILY(UnitWeight, KEST_UNIT_WEIGHT_SUITE)               \
    FAMILY(Torque, KEST_TORQUE_SUITE)                        \
    FAMILY(Power, KEST_POWER_SUITE)

// clang-format off
#define KEST_ANGULAR_COMPLIANCE_SUITE(UNIT) \
    UNIT(DegreesPerKilogramForcePerCentiMetr) \
    UNIT(RadiansPerKilogramForcePerCentiMetr)
#define KEST_AREA_SUITE(UNIT) \
    UNIT(MiliMetrSquare) \
    UNIT(CentiMetrSquare) \
    UNIT(DeciMetrSquare) \
    UNIT(MetrSquare) \
    UNIT(KiloMetrSquare)
#define KEST_LINEAR_COMPLIANCE_SUITE(UNIT) \
    UNIT(MetrPerNewton) \
    UNIT(DeciMetrPerNewton) \
    UNIT(CentiMetrPerNewton) \
    UNIT(MiliMetrPerNewton) \
    UNIT(MetrPerKilogramForce) \
    UNIT(DeciMetrPerKilogramForce) \
    UNIT(CentiMetrPerKilogramForce) \
    UNIT(MiliMetrPerKilogramForce)
#define KEST_FORCE_SUITE(UNIT) \
    UNIT(Newton) \
    UNIT(KiloNewton) \
    UNIT(GramForce) \
    UNIT(KiloGramForce) \
    UNIT(TonneForce)
#define KEST_DENSITY_SUITE(UNIT) \
    UNIT(GrammPerCentiMetrCubic) \
    UNIT(KiloGrammPerDeciMetrCubic) \
    UNIT(KiloGrammPerMetrCubic) \
    UNIT(TonnsPerMetrCubic)
#define KEST_LENGTH_SUITE(UNIT) \
    UNIT(Milimetr) \
    UNIT(CentiMetr) \
    UNIT(DeciMetr) \
    UNIT(Metr) \
    UNIT(KiloMetr) \
    UNIT(Inch)
#define KEST_MASS_SUITE(UNIT) \
    UNIT(Gramms) \
    UNIT(MilliGramms) \
    UNIT(KiloGramm)
#define KEST_PLANE_ANGLE_SUITE(UNIT) \
    UNIT(AngleDegree) \
    UNIT(AngleMinutes) \
    UNIT(AngleRadian) \
    UNIT(AngleSeconds)
#define KEST_PRESSURE_SUITE(UNIT) \
    UNIT(KiloPascals) \
    UNIT(MegaPascals) \
    UNIT(Pascals) \
    UNIT(GramForcePerMeterSquare) \
    UNIT(KilogramForcePerMeterSquare) \
    UNIT(TonneForcePerMeterSquare) \
    UNIT(KilogramForcePerCentiMeterSquare)
#define KEST_TIME_SUITE(UNIT) \
    UNIT(Hours) \
    UNIT(Minutes) \
    UNIT(Seconds)
#define KEST_VOLUME_SUITE(UNIT) \
    UNIT(CentiMetrCubic) \
    UNIT(DeciMetreCubic) \
    UNIT(MetrCubic)
#define KEST_UNIT_WEIGHT_SUITE(UNIT) \
    UNIT(GramForcePerMetrCubic) \
    UNIT(KilogramForcePerMetrCubic) \
    UNIT(TonneForcePerMetrCubic) \
    UNIT(NewtonPerMetrCubic) \
    UNIT(KiloNewtonPerMetrCubic)
#define KEST_TORQUE_SUITE(UNIT) \
    UNIT(NewtonMetr) \
    UNIT(KiloNewtonMetr) \
    UNIT(GramForceMetr) \
    UNIT(KilogramForceMetr) \
    UNIT(TonneForceMetr) \
    UNIT(KilogramForceCentiMetr)
#define KEST_POWER_SUITE(UNIT) \
    UNIT(KiloWatt) \
    UNIT(MegaWatt) \
    UNIT(Watt) \
    UNIT(Horsepower)
// clang-format on
