#pragma once
// The unit classes an operation test can take as partner, in the order of its Test
// overloads: unit class, its quantity, the word the base's warning names it by.

#define KEST_UNIT_PARTNERS(PARTNER)                                                          \
    PARTNER(CKiloGrammPerMetrCubic, CDensity, CKiloGrammPerMetrCubic)                        \
    PARTNER(CTonnsPerMetrCubic, CDensity, CTonnsPerMetrCubic)                                \
    PARTNER(CKiloGrammPerDeciMetrCubic, CDensity, CKiloGrammPerDeciMetrCubic)                \
    PARTNER(CGrammPerCentiMetrCubic, CDensity, CGrammPerCentiMetrCubic)                      \
    PARTNER(CNewton, CForce, CNewton)                                                        \
    PARTNER(CKiloNewton, CForce, CKiloNewton)                                                \
    PARTNER(CGramForce, CForce, CGramForce)                                                  \
    PARTNER(CKilogramForce, CForce, CKilogramForce)                                          \
    PARTNER(CTonneForce, CForce, CTonneForce)                                                \
    PARTNER(CGramms, CMass, CGramms)                                                         \
    PARTNER(CMilliGramms, CMass, CMilligramms)                                               \
    PARTNER(CKiloGramm, CMass, CKilogramms)                                                  \
    PARTNER(CAngleRadian, CPlaneAngle, CAngleRadian)                                         \
    PARTNER(CAngleDegree, CPlaneAngle, CAngleDegree)                                         \
    PARTNER(CAngleMinutes, CPlaneAngle, CAngleMinutes)                                       \
    PARTNER(CAngleSeconds, CPlaneAngle, CAngleSeconds)                                       \
    PARTNER(CPascals, CPressure, CPascals)                                                   \
    PARTNER(CMegaPascals, CPressure, CMegaPascals)                                           \
    PARTNER(CKiloPascals, CPressure, CKiloPascals)                                           \
    PARTNER(CGramForcePerMeterSquare, CPressure, CGramForcePerMeterSquare)                   \
    PARTNER(CKilogramForcePerMeterSquare, CPressure, CKilogramForcePerMeterSquare)           \
    PARTNER(CTonneForcePerMeterSquare, CPressure, CTonneForcePerMeterSquare)                 \
    PARTNER(CKilogramForcePerCentiMeterSquare, CPressure, CKilogramForcePerCentiMeterSquare) \
    PARTNER(CSeconds, CTimePQ, CSeconds)                                                     \
    PARTNER(CMinutes, CTimePQ, CMinutes)                                                     \
    PARTNER(CHours, CTimePQ, CHours)                                                         \
    PARTNER(CMetrCubic, CVolume, CMetrCubic)                                                 \
    PARTNER(CCentiMetrCubic, CVolume, CCentiMetrCubic)                                       \
    PARTNER(CDeciMetrCubic, CVolume, CDeciMetrCubic)                                         \
    PARTNER(CMetr, CLength, CMetr)                                                           \
    PARTNER(CMilliMetr, CLength, CMilliMetr)                                                 \
    PARTNER(CCentiMetr, CLength, CCentiMetr)                                                 \
    PARTNER(CDeciMetr, CLength, CDeciMetr)                                                   \
    PARTNER(CKiloMetr, CLength, CKiloMetr)                                                   \
    PARTNER(CInch, CLength, CInch)                                                           \
    PARTNER(CDegreesPerKilogramForcePerCentiMetr, CAngularCompliance,                        \
            CDegreesPerKilogramForcePerCentiMetr)                                            \
    PARTNER(CRadiansPerKilogramForcePerCentiMetr, CAngularCompliance,                        \
            CRadiansPerKilogramForcePerCentiMetr)                                            \
    PARTNER(CMiliMetrSquare, CArea, CMiliMetrSquare)                                         \
    PARTNER(CCentiMetrSquare, CArea, CCentiMetrSquare)                                       \
    PARTNER(CDeciMetrSquare, CArea, CDeciMetrSquare)                                         \
    PARTNER(CMetrSquare, CArea, CMetrSquare)                                                 \
    PARTNER(CKiloMetrSquare, CArea, CKiloMetrSquare)                                         \
    PARTNER(CMetrPerNewton, CLinearCompliance, CMetrPerNewton)                               \
    PARTNER(CDeciMetrPerNewton, CLinearCompliance, CDeciMetrPerNewton)                       \
    PARTNER(CCentiMetrPerNewton, CLinearCompliance, CCentiMetrPerNewton)                     \
    PARTNER(CMiliMetrPerNewton, CLinearCompliance, CMiliMetrPerNewton)                       \
    PARTNER(CMetrPerKilogramForce, CLinearCompliance, CMetrPerKilogramForce)                 \
    PARTNER(CDeciMetrPerKilogramForce, CLinearCompliance, CDeciMetrPerKilogramForce)         \
    PARTNER(CCentiMetrPerKilogramForce, CLinearCompliance, CCentiMetrPerKilogramForce)       \
    PARTNER(CMiliMetrPerKilogramForce, CLinearCompliance, CMiliMetrPerKilogramForce)         \
    PARTNER(CGramForcePerMetrCubic, CUnitWeight, CGramForcePerMetrCubic)                     \
    PARTNER(CKilogramForcePerMetrCubic, CUnitWeight, CKilogramForcePerMetrCubic)             \
    PARTNER(CTonneForcePerMetrCubic, CUnitWeight, CTonneForcePerMetrCubic)                   \
    PARTNER(CNewtonPerMetrCubic, CUnitWeight, CNewtonPerMetrCubic)                           \
    PARTNER(CKiloNewtonPerMetrCubic, CUnitWeight, CKiloNewtonPerMetrCubic)                   \
    PARTNER(CNewtonMetr, CTorque, CNewtonMetr)                                               \
    PARTNER(CKiloNewtonMetr, CTorque, CKiloNewtonMetr)                                       \
    PARTNER(CGramForceMetr, CTorque, CGramForceMetr)                                         \
    PARTNER(CKilogramForceMetr, CTorque, CKilogramForceMetr)                                 \
    PARTNER(CTonneForceMetr, CTorque, CTonneForceMetr)                                       \
    PARTNER(CKilogramForceCentiMetr, CTorque, CKilogramForceCentiMetr)                       \
    PARTNER(CWatt, CPower, CWatt)                                                            \
    PARTNER(CMegaWatt, CPower, CMegaWatt)                                                    \
    PARTNER(CKiloWatt, CPower, CKiloWatt)                                                    \
    PARTNER(CHorsepower, CPower, CHorsepower)

// The plain and basic partner types, in overload order: type, hook name, word.
#define KEST_VALUE_PARTNERS(PARTNER)      \
    PARTNER(int, Int, int)                \
    PARTNER(double, Double, double)       \
    PARTNER(CString, String, CString)     \
    PARTNER(CBoolean, CBoolean, CBoolean) \
    PARTNER(CInteger, CInteger, CInteger) \
    PARTNER(CReal, CReal, CReal)          \
    PARTNER(CStr, CStr, CStr)
