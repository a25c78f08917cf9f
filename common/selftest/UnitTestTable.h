#pragma once
// The generated self-tests of the units as data. A unit with tests is a row of
// KEST_UNIT_TESTS; a family whose units all have rows is a row of KEST_UNIT_TEST_FAMILIES,
// with its units in suite order, and its entry point runs them. UnitTestClasses.h makes
// the classes, SuiteBuilders.cpp the suites.

// unit class under test, stem of its test classes (CTest<Stem>), name text, quantity
#define KEST_UNIT_TESTS(TEST)                                                                \
    TEST(CDegreesPerKilogramForcePerCentiMetr, DegreesPerKilogramForcePerCentiMetr,          \
         "DegreesPerKilogramForcePerCentiMetr", CAngularCompliance)                          \
    TEST(CRadiansPerKilogramForcePerCentiMetr, RadiansPerKilogramForcePerCentiMetr,          \
         "RadiansPerKilogramForcePerCentiMetr", CAngularCompliance)                          \
    TEST(CMiliMetrSquare, MiliMetrSquare, "MiliMetrSquare", CArea)                           \
    TEST(CCentiMetrSquare, CentiMetrSquare, "CentiMetrSquare", CArea)                        \
    TEST(CDeciMetrSquare, DeciMetrSquare, "DeciMetrSquare", CArea)                           \
    TEST(CMetrSquare, MetrSquare, "MetrSquare", CArea)                                       \
    TEST(CKiloMetrSquare, KiloMetrSquare, "KiloMetrSquare", CArea)                           \
    TEST(CGramForce, GramForce, "GramForce", CForce)                                         \
    TEST(CKilogramForce, KiloGramForce, "KiloGramForce", CForce)                             \
    TEST(CTonneForce, TonneForce, "CTonneForce", CForce)                                     \
    TEST(CCentiMetrPerKilogramForce, CentiMetrPerKilogramForce, "CentiMetrPerKilogramForce", \
         CLinearCompliance)                                                                  \
    TEST(CCentiMetrPerNewton, CentiMetrPerNewton, "CentiMetrPerNewton", CLinearCompliance)   \
    TEST(CDeciMetrPerKilogramForce, DeciMetrPerKilogramForce, "DeciMetrPerKilogramForce",    \
         CLinearCompliance)                                                                  \
    TEST(CDeciMetrPerNewton, DeciMetrPerNewton, "DeciMetrPerNewton", CLinearCompliance)      \
    TEST(CMetrPerKilogramForce, MetrPerKilogramForce, "MetrPerKilogramForce", CLinearCompliance)

// family (its entry point without Test), the list of its units' stems in suite order
#define KEST_UNIT_TEST_FAMILIES(FAMILY)                      \
    FAMILY(AngularCompliance, KEST_ANGULAR_COMPLIANCE_SUITE) \
    FAMILY(Area, KEST_AREA_SUITE)

#define KEST_ANGULAR_COMPLIANCE_SUITE(UNIT) \
    UNIT(DegreesPerKilogramForcePerCentiMetr) UNIT(RadiansPerKilogramForcePerCentiMetr)
#define KEST_AREA_SUITE(UNIT) \
    UNIT(MiliMetrSquare)      \
    UNIT(CentiMetrSquare) UNIT(DeciMetrSquare) UNIT(MetrSquare) UNIT(KiloMetrSquare)
