#pragma once
// The generated self-tests of the units as data. A unit with tests is a row of
// KEST_UNIT_TESTS; a family whose units all have rows is a row of KEST_UNIT_TEST_FAMILIES,
// with its units in suite order, and its entry point runs them. UnitTestClasses.h makes
// the classes, SuiteBuilders.cpp the suites.

// unit class under test, stem of its test classes (CTest<Stem>), name text, quantity
#define KEST_UNIT_TESTS(TEST)                                                                    \
    TEST(CDegreesPerKilogramForcePerCentiMetr, DegreesPerKilogramForcePerCentiMetr,              \
         "DegreesPerKilogramForcePerCentiMetr", CAngularCompliance)                              \
    TEST(CRadiansPerKilogramForcePerCentiMetr, RadiansPerKilogramForcePerCentiMetr,              \
         "RadiansPerKilogramForcePerCentiMetr", CAngularCompliance)                              \
    TEST(CMiliMetrSquare, MiliMetrSquare, "MiliMetrSquare", CArea)                               \
    TEST(CCentiMetrSquare, CentiMetrSquare, "CentiMetrSquare", CArea)                            \
    TEST(CDeciMetrSquare, DeciMetrSquare, "DeciMetrSquare", CArea)                               \
    TEST(CMetrSquare, MetrSquare, "MetrSquare", CArea)                                           \
    TEST(CKiloMetrSquare, KiloMetrSquare, "KiloMetrSquare", CArea)                               \
    TEST(CGramForce, GramForce, "GramForce", CForce)                                             \
    TEST(CKilogramForce, KiloGramForce, "KiloGramForce", CForce)                                 \
    TEST(CTonneForce, TonneForce, "CTonneForce", CForce)                                         \
    TEST(CCentiMetrPerKilogramForce, CentiMetrPerKilogramForce, "CentiMetrPerKilogramForce",     \
         CLinearCompliance)                                                                      \
    TEST(CCentiMetrPerNewton, CentiMetrPerNewton, "CentiMetrPerNewton", CLinearCompliance)       \
    TEST(CDeciMetrPerKilogramForce, DeciMetrPerKilogramForce, "DeciMetrPerKilogramForce",        \
         CLinearCompliance)                                                                      \
    TEST(CDeciMetrPerNewton, DeciMetrPerNewton, "DeciMetrPerNewton", CLinearCompliance)          \
    TEST(CMetrPerKilogramForce, MetrPerKilogramForce, "MetrPerKilogramForce", CLinearCompliance) \
    TEST(CMetrPerNewton, MetrPerNewton, "MetrPerNewton", CLinearCompliance)                      \
    TEST(CMiliMetrPerKilogramForce, MiliMetrPerKilogramForce, "MiliMetrPerKilogramForce",        \
         CLinearCompliance)                                                                      \
    TEST(CMiliMetrPerNewton, MiliMetrPerNewton, "MiliMetrPerNewton", CLinearCompliance)          \
    TEST(CGrammPerCentiMetrCubic, GrammPerCentiMetrCubic, "GrammPerCentiMetrCubic", CDensity)    \
    TEST(CKiloGrammPerDeciMetrCubic, KiloGrammPerDeciMetrCubic, "KiloGrammPerDeciMetrCubic",     \
         CDensity)                                                                               \
    TEST(CKiloGrammPerMetrCubic, KiloGrammPerMetrCubic, "KiloGrammPerMetrCubic", CDensity)       \
    TEST(CTonnsPerMetrCubic, TonnsPerMetrCubic, "TonnsPerMetrCubic", CDensity)                   \
    TEST(CNewton, Newton, "Newton", CForce)                                                      \
    TEST(CKiloNewton, KiloNewton, "KiloNewton", CForce)                                          \
    TEST(CMilliMetr, Milimetr, "Milimetr", CLength)                                              \
    TEST(CCentiMetr, CentiMetr, "CentiMetr", CLength)                                            \
    TEST(CDeciMetr, DeciMetr, "DeciMetr", CLength)                                               \
    TEST(CMetr, Metr, "Metr", CLength)                                                           \
    TEST(CKiloMetr, KiloMetr, "KiloMetr", CLength)                                               \
    TEST(CInch, Inch, "Inch", CLength)                                                           \
    TEST(CGramms, Gramms, "Gramms", CMass)                                                       \
    TEST(CMilliGramms, MilliGramms, "MilliGramms", CMass)                                        \
    TEST(CKiloGramm, KiloGramm, "KiloGramm", CMass)

// family (its entry point without Test), the list of its units' stems in suite order
#define KEST_UNIT_TEST_FAMILIES(FAMILY)                      \
    FAMILY(AngularCompliance, KEST_ANGULAR_COMPLIANCE_SUITE) \
    FAMILY(Area, KEST_AREA_SUITE)                            \
    FAMILY(LinearCompliance, KEST_LINEAR_COMPLIANCE_SUITE)   \
    FAMILY(Force, KEST_FORCE_SUITE)                          \
    FAMILY(Density, KEST_DENSITY_SUITE)                      \
    FAMILY(Length, KEST_LENGTH_SUITE)                        \
    FAMILY(Mass, KEST_MASS_SUITE)

#define KEST_ANGULAR_COMPLIANCE_SUITE(UNIT) \
    UNIT(DegreesPerKilogramForcePerCentiMetr) UNIT(RadiansPerKilogramForcePerCentiMetr)
#define KEST_AREA_SUITE(UNIT) \
    UNIT(MiliMetrSquare)      \
    UNIT(CentiMetrSquare) UNIT(DeciMetrSquare) UNIT(MetrSquare) UNIT(KiloMetrSquare)
#define KEST_LINEAR_COMPLIANCE_SUITE(UNIT)                                      \
    UNIT(MetrPerNewton)                                                         \
    UNIT(DeciMetrPerNewton)                                                     \
    UNIT(CentiMetrPerNewton) UNIT(MiliMetrPerNewton) UNIT(MetrPerKilogramForce) \
        UNIT(DeciMetrPerKilogramForce) UNIT(CentiMetrPerKilogramForce)          \
            UNIT(MiliMetrPerKilogramForce)
#define KEST_FORCE_SUITE(UNIT) \
    UNIT(Newton) UNIT(KiloNewton) UNIT(GramForce) UNIT(KiloGramForce) UNIT(TonneForce)
#define KEST_DENSITY_SUITE(UNIT) \
    UNIT(GrammPerCentiMetrCubic) \
    UNIT(KiloGrammPerDeciMetrCubic) UNIT(KiloGrammPerMetrCubic) UNIT(TonnsPerMetrCubic)
#define KEST_LENGTH_SUITE(UNIT) \
    UNIT(Milimetr) UNIT(CentiMetr) UNIT(DeciMetr) UNIT(Metr) UNIT(KiloMetr) UNIT(Inch)
#define KEST_MASS_SUITE(UNIT) UNIT(Gramms) UNIT(MilliGramms) UNIT(KiloGramm)
