#pragma once
// The quantity families of the type library as data. A family is a row of
// KEST_QUANTITY_FAMILIES, its base units rows of KEST_BASE_UNITS and its
// units rows of KEST_UNITS; Quantities.h and Quantities.cpp make the
// classes. The texts of the unit rows are the shared language texts
// (languagePack::DecimalPrefix and languagePack::UnitSymbol).

// quantity class, stem of its operation classes, unit of a sum of two
// values, converter entry, texts its operations report
#define KEST_QUANTITY_FAMILIES(FAMILY)                                           \
    FAMILY(CLength, CLenght, CMetr, ToLength,                                    \
           (OperationTexts{L"CLenghtNew", L"CLenghtNew", OperationKind::GetName, \
                           L"CLenghtGetNameOp"}))                                \
    FAMILY(CForce, CForce, CNewton, ToForce, (OperationTexts{L"CForce", L"CForce"}))

// base-unit class, ratio to the base unit: base = value * numerator / denominator
#define KEST_BASE_UNITS(BASE)    \
    BASE(CMetrBase, 1.0, 1.0)    \
    BASE(CInchBase, 0.0254, 1.0) \
    BASE(CNewtonBase, 1.0, 1.0)  \
    BASE(CGramForceBase, 0.00980665, 1.0)

// unit class, quantity, the quantity layer's text, prefix (text, power of
// ten), base-unit class, its text
#define KEST_UNITS(UNIT)                                                              \
    UNIT(CMetr, CLength, kNoText, kNoPrefix, CMetrBase, Metre)                        \
    UNIT(CMilliMetr, CLength, kNoText, Prefix(Milli, -3), CMetrBase, Metre)           \
    UNIT(CCentiMetr, CLength, kNoText, Prefix(Centi, -2), CMetrBase, Metre)           \
    UNIT(CDeciMetr, CLength, kNoText, Prefix(Deci, -1), CMetrBase, Metre)             \
    UNIT(CKiloMetr, CLength, kNoText, Prefix(Kilo, 3), CMetrBase, Metre)              \
    UNIT(CInch, CLength, kNoText, kNoPrefix, CInchBase, Inch)                         \
    UNIT(CNewton, CForce, kNoText, kNoPrefix, CNewtonBase, Newton)                    \
    UNIT(CKiloNewton, CForce, kNoText, Prefix(Kilo, 3), CNewtonBase, Newton)          \
    UNIT(CGramForce, CForce, kNoText, kNoPrefix, CGramForceBase, GramForce)           \
    UNIT(CKilogramForce, CForce, kNoText, Prefix(Kilo, 3), CGramForceBase, GramForce) \
    UNIT(CTonneForce, CForce, TonneForce, Prefix(kNoText, 6), CGramForceBase, kNoText)
