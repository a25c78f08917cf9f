/*
 * Holds the conversion and naming data as lists that call whatever macro the includer passes, once
 * per row. A value reaches the base unit as value * prefix base ^ exponent * numerator /
 * denominator: 2 in CKilogramForce is 2 * 1000 * 0.00980665 = 19.6133 newtons. The exponent alone
 * sets the scale and the prefix text is only shown, so CKilogramForcePerCentiMeterSquare pairs
 * Kilo with 7, giving 98066.5 pascals, and the area units carry doubled powers. Rows refer to one
 * another by class name, so those names must match. OperationTexts sits in parentheses because
 * braces do not shield commas from the preprocessor.
 */
#pragma once
// The quantity families of the type library as data. A family is a row of
// KEST_QUANTITY_FAMILIES, its base units rows of KEST_BASE_UNITS and its
// units rows of KEST_UNITS; Quantities.h and Quantities.cpp make the
// classes. The texts of the unit rows are the shared language texts
// (languagePack::DecimalPrefix and languagePack::UnitSymbol).

#include "common/text/MathDefs.h"

namespace kest {

// Standard gravity, and one gram-force in newtons, as the force units define them.
inline constexpr double kStandardGravity = 9.80665;
// This is kStandardGravity / 1000 written as its own literal, so the two must change together. The
// gram-force rows multiply by this one, while CMetrPerKilogramForceBase divides by the other; if
// they drifted apart, a kilogram-force would differ between force and compliance. With both in
// step, CTonneForce is 1000000 * 0.00980665 = 9806.65 newtons, and one metre per kilogram-force is
// 1 / 9.80665, about 0.10197 metres per newton. Both have to stay constant expressions, because
// the base-unit rows pass them as template arguments of type double.
inline constexpr double kGramForce = 0.00980665;

}  // namespace kest

// quantity class, stem of its operation classes, unit of a sum of two
// values, converter entry, texts its operations report
#define KEST_QUANTITY_FAMILIES(FAMILY)                                                             \
    FAMILY(CLength, CLenght, CMetr, ToLength,                                                      \
           (OperationTexts{L"CLenghtNew", L"CLenghtNew", OperationKind::GetName,                   \
                           L"CLenghtGetNameOp"}))                                                  \
    FAMILY(CForce, CForce, CNewton, ToForce, (OperationTexts{L"CForce", L"CForce"}))               \
    FAMILY(CAngularCompliance, CAngularCompliance, CRadiansPerKilogramForcePerCentiMetr,           \
           ToAngularCompliance, (OperationTexts{L"CAngularCompliance", L"CAngularCompliance"}))    \
    FAMILY(CArea, CArea, CMetrSquare, ToArea, (OperationTexts{L"CArea", L"CArea"}))                \
    FAMILY(CDensity, CDensity, CKiloGrammPerMetrCubic, ToDensity,                                  \
           (OperationTexts{L"CDensity", L"CDensity"}))                                             \
    FAMILY(CLinearCompliance, CLinearCompliance, CMetrPerNewton, ToLinearCompliance,               \
           (OperationTexts{L"CLinearCompliance", L"CLinearCompliance"}))                           \
    FAMILY(CMass, CMass, CGramms, ToMass, (OperationTexts{L"CMass", L"CMass"}))                    \
    FAMILY(CPlaneAngle, CPlaneAngle, CAngleRadian, ToPlaneAngle,                                   \
           (OperationTexts{L"CPlaneAngle", L"CPlaneAngle"}))                                       \
    FAMILY(CPower, CPower, CWatt, ToPower, (OperationTexts{L"CPower", L"CPower"}))                 \
    FAMILY(CPressure, CPressure, CPascals, ToPressure,                                             \
           (OperationTexts{L"CPressure", L"CPressure"}))                                           \
    FAMILY(CTimePQ, CTime, CSeconds, ToTimePQ,                                                     \
           (OperationTexts{L"CTime", L"CTime", OperationKind::LessEqual, L"CTimeNewLessEqualOp"})) \
    FAMILY(CTorque, CTorque, CNewtonMetr, ToTorque, (OperationTexts{L"CTorque", L"CTorque"}))      \
    FAMILY(CUnitWeight, CUnitWeight, CNewtonPerMetrCubic, ToUnitWeight,                            \
           (OperationTexts{L"CUnitWeight", L"CUnitWeight"}))                                       \
    FAMILY(CVolume, CVolume, CMetrCubic, ToVolume, (OperationTexts{L"CVolume", L"CVolume"}))

// base-unit class, ratio to the base unit: base = value * numerator / denominator.
// A whole ratio is the numerator of a larger unit and the denominator of a
// smaller one, so both directions use the one exact constant: a cubic
// centimetre is stored divided by a million, not multiplied by 0.000001.
#define KEST_BASE_UNITS(BASE)                                              \
    BASE(CMetrBase, 1.0, 1.0)                                              \
    BASE(CInchBase, 0.0254, 1.0)                                           \
    BASE(CNewtonBase, 1.0, 1.0)                                            \
    BASE(CGramForceBase, kGramForce, 1.0)                                  \
    BASE(CRadiansPerKilogramForcePerCentiMetrBase, 1.0, 1.0)               \
    BASE(CDegreesPerKilogramForcePerCentiMetrBase, cmnMathDefs::pi, 180.0) \
    BASE(CMeterSquareBase, 1.0, 1.0)                                       \
    BASE(CKiloGrammPerMetrCubicBase, 1.0, 1.0)                             \
    BASE(CTonnsPerMetrCubicBase, 1000.0, 1.0)                              \
    BASE(CKiloGrammPerDeciMetrCubicBase, 1000.0, 1.0)                      \
    BASE(CGrammPerCentiMetrCubicBase, 1000.0, 1.0)                         \
    BASE(CMetrPerNewtonBase, 1.0, 1.0)                                     \
    BASE(CMetrPerKilogramForceBase, 1.0, kStandardGravity)                 \
    BASE(CGrammsBase, 1.0, 1.0)                                            \
    BASE(CRadiansBase, 1.0, 1.0)                                           \
    BASE(CDegreesBase, cmnMathDefs::pi, 180.0)                             \
    BASE(CWattBase, 1.0, 1.0)                                              \
    BASE(CHorsepowerBase, 735.499, 1.0)                                    \
    BASE(CPascalsBase, 1.0, 1.0)                                           \
    BASE(CGramForcePerMeterSquareBase, kGramForce, 1.0)                    \
    BASE(CSecondsBase, 1.0, 1.0)                                           \
    BASE(CNewtonMetrBase, 1.0, 1.0)                                        \
    BASE(CGramForceMetrBase, kGramForce, 1.0)                              \
    BASE(CNewtonPerMetrCubicBase, 1.0, 1.0)                                \
    BASE(CGramForcePerMetrCubicBase, kGramForce, 1.0)                      \
    BASE(CMetrCubicBase, 1.0, 1.0)                                         \
    BASE(CDeciMetrCubicBase, 1.0, 1000.0)                                  \
    BASE(CCentiMetrCubicBase, 1.0, 1000000.0)

// unit class, quantity, the quantity layer's text, prefix (text, power of
// ten or of sixty), base-unit class, its text. A unit whose layer carries
// the whole symbol gives its prefix and base unit no text.
#define KEST_UNITS(UNIT)                                                                           \
    UNIT(CMetr, CLength, kNoText, kNoPrefix, CMetrBase, Metre)                                     \
    UNIT(CMilliMetr, CLength, kNoText, Prefix(Milli, -3), CMetrBase, Metre)                        \
    UNIT(CCentiMetr, CLength, kNoText, Prefix(Centi, -2), CMetrBase, Metre)                        \
    UNIT(CDeciMetr, CLength, kNoText, Prefix(Deci, -1), CMetrBase, Metre)                          \
    UNIT(CKiloMetr, CLength, kNoText, Prefix(Kilo, 3), CMetrBase, Metre)                           \
    UNIT(CInch, CLength, kNoText, kNoPrefix, CInchBase, Inch)                                      \
    UNIT(CNewton, CForce, kNoText, kNoPrefix, CNewtonBase, Newton)                                 \
    UNIT(CKiloNewton, CForce, kNoText, Prefix(Kilo, 3), CNewtonBase, Newton)                       \
    UNIT(CGramForce, CForce, kNoText, kNoPrefix, CGramForceBase, GramForce)                        \
    UNIT(CKilogramForce, CForce, kNoText, Prefix(Kilo, 3), CGramForceBase, GramForce)              \
    UNIT(CTonneForce, CForce, TonneForce, Prefix(kNoText, 6), CGramForceBase, kNoText)             \
    UNIT(CRadiansPerKilogramForcePerCentiMetr, CAngularCompliance, kNoText, kNoPrefix,             \
         CRadiansPerKilogramForcePerCentiMetrBase, RadianPerKilogramForcePerCentimetre)            \
    UNIT(CDegreesPerKilogramForcePerCentiMetr, CAngularCompliance, kNoText, kNoPrefix,             \
         CDegreesPerKilogramForcePerCentiMetrBase, DegreePerKilogramForcePerCentimetre)            \
    UNIT(CMetrSquare, CArea, kNoText, kNoPrefix, CMeterSquareBase, SquareMetre)                    \
    UNIT(CDeciMetrSquare, CArea, kNoText, Prefix(Deci, -2), CMeterSquareBase, SquareMetre)         \
    UNIT(CCentiMetrSquare, CArea, kNoText, Prefix(Centi, -4), CMeterSquareBase, SquareMetre)       \
    UNIT(CMiliMetrSquare, CArea, kNoText, Prefix(Milli, -6), CMeterSquareBase, SquareMetre)        \
    UNIT(CKiloMetrSquare, CArea, kNoText, Prefix(Kilo, 6), CMeterSquareBase, SquareMetre)          \
    UNIT(CKiloGrammPerMetrCubic, CDensity, kNoText, kNoPrefix, CKiloGrammPerMetrCubicBase,         \
         KilogramPerCubicMetre)                                                                    \
    UNIT(CTonnsPerMetrCubic, CDensity, kNoText, kNoPrefix, CTonnsPerMetrCubicBase,                 \
         TonnePerCubicMetre)                                                                       \
    UNIT(CKiloGrammPerDeciMetrCubic, CDensity, kNoText, kNoPrefix, CKiloGrammPerDeciMetrCubicBase, \
         KilogramPerLitre)                                                                         \
    UNIT(CGrammPerCentiMetrCubic, CDensity, kNoText, kNoPrefix, CGrammPerCentiMetrCubicBase,       \
         GramPerMillilitre)                                                                        \
    UNIT(CMetrPerNewton, CLinearCompliance, kNoText, kNoPrefix, CMetrPerNewtonBase,                \
         MetrePerNewton)                                                                           \
    UNIT(CDeciMetrPerNewton, CLinearCompliance, kNoText, Prefix(Deci, -1), CMetrPerNewtonBase,     \
         MetrePerNewton)                                                                           \
    UNIT(CCentiMetrPerNewton, CLinearCompliance, kNoText, Prefix(Centi, -2), CMetrPerNewtonBase,   \
         MetrePerNewton)                                                                           \
    UNIT(CMiliMetrPerNewton, CLinearCompliance, kNoText, Prefix(Milli, -3), CMetrPerNewtonBase,    \
         MetrePerNewton)                                                                           \
    UNIT(CMetrPerKilogramForce, CLinearCompliance, kNoText, kNoPrefix, CMetrPerKilogramForceBase,  \
         MetrePerKilogramForce)                                                                    \
    UNIT(CDeciMetrPerKilogramForce, CLinearCompliance, kNoText, Prefix(Deci, -1),                  \
         CMetrPerKilogramForceBase, MetrePerKilogramForce)                                         \
    UNIT(CCentiMetrPerKilogramForce, CLinearCompliance, kNoText, Prefix(Centi, -2),                \
         CMetrPerKilogramForceBase, MetrePerKilogramForce)                                         \
    UNIT(CMiliMetrPerKilogramForce, CLinearCompliance, kNoText, Prefix(Milli, -3),                 \
         CMetrPerKilogramForceBase, MetrePerKilogramForce)                                         \
    UNIT(CGramms, CMass, kNoText, kNoPrefix, CGrammsBase, Gram)                                    \
    UNIT(CMilliGramms, CMass, kNoText, Prefix(Milli, -3), CGrammsBase, Gram)                       \
    UNIT(CKiloGramm, CMass, kNoText, Prefix(Kilo, 3), CGrammsBase, Gram)                           \
    UNIT(CAngleRadian, CPlaneAngle, kNoText, kNoPrefix, CRadiansBase, Radian)                      \
    UNIT(CAngleDegree, CPlaneAngle, kNoText, kNoPrefix, CDegreesBase, Degree)                      \
    UNIT(CAngleMinutes, CPlaneAngle, Minute, SexagesimalPrefix(kNoText, -1), CDegreesBase,         \
         kNoText)                                                                                  \
    UNIT(CAngleSeconds, CPlaneAngle, Second, SexagesimalPrefix(kNoText, -2), CDegreesBase,         \
         kNoText)                                                                                  \
    UNIT(CWatt, CPower, kNoText, kNoPrefix, CWattBase, Watt)                                       \
    UNIT(CKiloWatt, CPower, kNoText, Prefix(Kilo, 3), CWattBase, Watt)                             \
    UNIT(CMegaWatt, CPower, kNoText, Prefix(Mega, 6), CWattBase, Watt)                             \
    UNIT(CHorsepower, CPower, kNoText, kNoPrefix, CHorsepowerBase, Horsepower)                     \
    UNIT(CPascals, CPressure, kNoText, kNoPrefix, CPascalsBase, Pascal)                            \
    UNIT(CKiloPascals, CPressure, kNoText, Prefix(Kilo, 3), CPascalsBase, Pascal)                  \
    UNIT(CMegaPascals, CPressure, kNoText, Prefix(Mega, 6), CPascalsBase, Pascal)                  \
    UNIT(CGramForcePerMeterSquare, CPressure, kNoText, kNoPrefix, CGramForcePerMeterSquareBase,    \
         GramForcePerSquareMetre)                                                                  \
    UNIT(CKilogramForcePerMeterSquare, CPressure, kNoText, Prefix(Kilo, 3),                        \
         CGramForcePerMeterSquareBase, GramForcePerSquareMetre)                                    \
    UNIT(CTonneForcePerMeterSquare, CPressure, kNoText, Prefix(kNoText, 6),                        \
         CGramForcePerMeterSquareBase, TonneForcePerSquareMetre)                                   \
    UNIT(CKilogramForcePerCentiMeterSquare, CPressure, kNoText, Prefix(Kilo, 7),                   \
         CGramForcePerMeterSquareBase, GramForcePerSquareCentimetre)                               \
    UNIT(CSeconds, CTimePQ, kNoText, kNoPrefix, CSecondsBase, Second)                              \
    UNIT(CMinutes, CTimePQ, Minute, SexagesimalPrefix(kNoText, 1), CSecondsBase, kNoText)          \
    UNIT(CHours, CTimePQ, Hour, SexagesimalPrefix(kNoText, 2), CSecondsBase, kNoText)              \
    UNIT(CNewtonMetr, CTorque, kNoText, kNoPrefix, CNewtonMetrBase, NewtonMetre)                   \
    UNIT(CKiloNewtonMetr, CTorque, kNoText, Prefix(Kilo, 3), CNewtonMetrBase, NewtonMetre)         \
    UNIT(CGramForceMetr, CTorque, kNoText, kNoPrefix, CGramForceMetrBase, GramForceMetre)          \
    UNIT(CKilogramForceMetr, CTorque, kNoText, Prefix(Kilo, 3), CGramForceMetrBase,                \
         GramForceMetre)                                                                           \
    UNIT(CTonneForceMetr, CTorque, TonneForceMetre, Prefix(kNoText, 6), CGramForceMetrBase,        \
         kNoText)                                                                                  \
    /* A kilogram-force centimetre is ten gram-force metres: the kilo text */                      \
    /* over the gram-force metre, scaled by 10 to the power 1. */                                  \
    UNIT(CKilogramForceCentiMetr, CTorque, kNoText, Prefix(Kilo, 1), CGramForceMetrBase,           \
         GramForceCentimetre)                                                                      \
    UNIT(CNewtonPerMetrCubic, CUnitWeight, kNoText, kNoPrefix, CNewtonPerMetrCubicBase,            \
         NewtonPerCubicMetre)                                                                      \
    UNIT(CKiloNewtonPerMetrCubic, CUnitWeight, kNoText, Prefix(Kilo, 3), CNewtonPerMetrCubicBase,  \
         NewtonPerCubicMetre)                                                                      \
    UNIT(CGramForcePerMetrCubic, CUnitWeight, kNoText, kNoPrefix, CGramForcePerMetrCubicBase,      \
         GramForcePerCubicMetre)                                                                   \
    UNIT(CKilogramForcePerMetrCubic, CUnitWeight, kNoText, Prefix(Kilo, 3),                        \
         CGramForcePerMetrCubicBase, GramForcePerCubicMetre)                                       \
    UNIT(CTonneForcePerMetrCubic, CUnitWeight, TonneForcePerCubicMetre, Prefix(kNoText, 6),        \
         CGramForcePerMetrCubicBase, kNoText)                                                      \
    UNIT(CMetrCubic, CVolume, kNoText, kNoPrefix, CMetrCubicBase, CubicMetre)                      \
    UNIT(CDeciMetrCubic, CVolume, kNoText, kNoPrefix, CDeciMetrCubicBase, CubicDecimetre)          \
    UNIT(CCentiMetrCubic, CVolume, kNoText, kNoPrefix, CCentiMetrCubicBase, CubicCentimetre)
