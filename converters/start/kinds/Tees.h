/*
 * Declares the three tee kinds, their typed accessors and the sections that hold them. An accessor
 * pairs a name with an enumerator of the class's private Row enum, and that number is the row of
 * the table built by Kind in the source file. The forged and welded tees inherit the
 * wall-thickness accessors from a base that takes the row numbers as template arguments, while the
 * stub-in has no wall keys and derives from CKindElement directly. Adding or moving a key
 * therefore means changing the table, the enum and, if the wall rows shift, the template
 * arguments.
 */
#pragma once
// Forged, welded and stub-in tees.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"
#include "converters/start/kinds/WallThickness.h"

namespace start {

// Nominal wall thickness, allowance and corrosion allowance sit at rows 3, 4 and 5; their
// accessors come from the base, so none are declared here.
class CStBranch : public TWallThickness<3, 4, 5> {
public:
    CStBranch();
    using TWallThickness::TWallThickness;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(Weight, kWeight)
    START_TEXT_KEY(Material, kMaterial)
    START_REAL_KEY(Height_mound, kHeight_mound)
    START_UNIT_SETTER(Height_mound, kHeight_mound, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Thickness_mound, kThickness_mound)
    START_UNIT_SETTER(Thickness_mound, kThickness_mound, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(AllowThickness_mound, kAllowThickness_mound)
    START_UNIT_SETTER(AllowThickness_mound, kAllowThickness_mound, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Radius, kRadius)
    START_UNIT_SETTER(Radius, kRadius, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Kweldp, kKweldp)
    START_REAL_KEY(Width, kWidth)
    START_UNIT_SETTER(Width, kWidth, kest::CLength, kest::CMilliMetr)
    START_INT_KEY(AutoCalcWeight, kAutoCalcWeight)

private:
    // Same order as the rows in CStBranch::Kind, counted from 0. Names and keys can differ:
    // kWidth, 11, is the row whose key is Length, the length of the run.
    enum Row : std::size_t {
        kSnode,
        kWeight,
        kMaterial,
        kThickness_Nom,
        kAllowThickness,
        kAllowThickness_cor,
        kHeight_mound,
        kThickness_mound,
        kAllowThickness_mound,
        kRadius,
        kKweldp,
        kWidth,
        kAutoCalcWeight,
    };
    // Ties the enum to the template arguments of the base, which are written before the enum
    // exists. It guards only these three rows; the others rely on the table's order.
    static_assert(kThickness_Nom == 3 && kAllowThickness == 4 && kAllowThickness_cor == 5);
};

// The wall rows start at 4, not 3 as in CStBranch, because the Method key comes before them.
class CWeldBranch : public TWallThickness<4, 5, 6> {
public:
    CWeldBranch();
    using TWallThickness::TWallThickness;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(Weight, kWeight)
    START_UNIT_SETTER(Weight, kWeight, kest::CMass, kest::CKiloGramm)
    START_TEXT_KEY(Material, kMaterial)
    START_INT_KEY(Method, kMethod)
    START_REAL_KEY(Thickness_sht, kThickness_sht)
    START_UNIT_SETTER(Thickness_sht, kThickness_sht, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(AllowThickness_sht, kAllowThickness_sht)
    START_UNIT_SETTER(AllowThickness_sht, kAllowThickness_sht, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Height_sht, kHeight_sht)
    START_UNIT_SETTER(Height_sht, kHeight_sht, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Thickness_pad, kThickness_pad)
    START_UNIT_SETTER(Thickness_pad, kThickness_pad, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Width_pad, kWidth_pad)
    START_UNIT_SETTER(Width_pad, kWidth_pad, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Kweldp, kKweldp)
    START_INT_KEY(Angle, kAngle)
    START_REAL_KEY(Width, kWidth)
    START_UNIT_SETTER(Width, kWidth, kest::CLength, kest::CMilliMetr)
    START_INT_KEY(AutoCalcWeight, kAutoCalcWeight)

private:
    // Same order as the rows in CWeldBranch::Kind. The _sht rows, 7 to 9, belong to the branch and
    // the _pad rows, 10 and 11, to the pad; kWidth, 14, is again the run length.
    enum Row : std::size_t {
        kSnode,
        kWeight,
        kMaterial,
        kMethod,
        kThickness_Nom,
        kAllowThickness,
        kAllowThickness_cor,
        kThickness_sht,
        kAllowThickness_sht,
        kHeight_sht,
        kThickness_pad,
        kWidth_pad,
        kKweldp,
        kAngle,
        kWidth,
        kAutoCalcWeight,
    };
    // Fails to compile if an enumerator is put in before the wall rows and the base keeps its old
    // numbers.
    static_assert(kThickness_Nom == 4 && kAllowThickness == 5 && kAllowThickness_cor == 6);
};

class CStubin : public CKindElement {
public:
    CStubin();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(Thickness_pad, kThickness_pad)
    START_UNIT_SETTER(Thickness_pad, kThickness_pad, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Width_pad, kWidth_pad)
    START_UNIT_SETTER(Width_pad, kWidth_pad, kest::CLength, kest::CMilliMetr)
    START_INT_KEY(Angle, kAngle)
    // Degrees as a real: the key then holds the fraction too.
    START_UNIT_SETTER(Angle, kAngle, kest::CPlaneAngle, kest::CAngleDegree)

private:
    // Four rows, 0 to 3, in the order of CStubin::Kind.
    enum Row : std::size_t { kSnode, kThickness_pad, kWidth_pad, kAngle };
};

class CStBranchSect : public TElementSect<CStBranch> {};
class CWeldBranchSect : public TElementSect<CWeldBranch> {};
class CStubinSect : public TElementSect<CStubin> {};

}  // namespace start
