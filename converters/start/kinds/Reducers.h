#pragma once
// Concentric and eccentric reducers, lateral compensators and sliding supports.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"
#include "converters/start/kinds/CommonKeys.h"
#include "converters/start/kinds/WallThickness.h"

namespace start {

// The keys both reducers have.
class CReducerKeys : public TWallThickness<3, 4, 5> {
public:
    START_TEXT_KEY(Snode, kSnode)
    START_TEXT_KEY(Material, kMaterial)
    START_INT_KEY(Method, kMethod)
    START_REAL_KEY(Length, kLength)
    START_UNIT_SETTER(Length, kLength, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Thickness_Nom2, kThickness_Nom2)
    START_UNIT_SETTER(Thickness_Nom2, kThickness_Nom2, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Weight, kWeight)
    START_UNIT_SETTER(Weight, kWeight, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(Kweldp, kKweldp)

protected:
    using TWallThickness::TWallThickness;
    // The eccentric reducer's material and method names end in a blank, as START spells them.
    static std::vector<KeyRow> Rows(bool eccentric);

private:
    enum Row : std::size_t {
        kSnode,
        kMaterial,
        kMethod,
        kThickness_Nom,
        kAllowThickness,
        kAllowThickness_cor,
        kLength,
        kThickness_Nom2,
        kWeight,
        kKweldp,
    };
    static_assert(kThickness_Nom == 3 && kAllowThickness == 4 && kAllowThickness_cor == 5);
};

class CReducer : public CReducerKeys {
public:
    CReducer();
    using CReducerKeys::CReducerKeys;
    static const KindTable& Kind();
};

class CReducerExc : public CReducerKeys {
public:
    CReducerExc();
    using CReducerKeys::CReducerKeys;
    static const KindTable& Kind();

    START_REAL_KEY(Angle, kAngle)
    START_UNIT_SETTER(Angle, kAngle, kest::CPlaneAngle, kest::CAngleDegree)

private:
    enum Row : std::size_t { kAngle = 10 };
};

class CSHCompensator : public CKindElement {
public:
    CSHCompensator();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(Flexibility, kFlexibility)
    START_UNIT_SETTER(Flexibility, kFlexibility, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)
    START_REAL_KEY(LimitDispl, kLimitDispl)
    START_UNIT_SETTER(LimitDispl, kLimitDispl, kest::CPlaneAngle, kest::CAngleDegree)

private:
    enum Row : std::size_t { kSnode, kFlexibility, kLimitDispl };
};

// Rows: node, friction, limits.
class CSLSupport : public TLimitedSupport<2> {
public:
    CSLSupport();
    using TLimitedSupport::TLimitedSupport;
    static const KindTable& Kind();

    START_REAL_KEY(Kfric, 1)
};

class CReducerSect : public TElementSect<CReducer> {};
class CReducerExcSect : public TElementSect<CReducerExc> {};
class CSHCompensatorSect : public TElementSect<CSHCompensator> {};
class CSLSupportSect : public TElementSect<CSLSupport> {};

}  // namespace start
