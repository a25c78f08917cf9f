#pragma once
// Spring supports and spring hangers.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

// The keys both spring kinds open with.
class CSpringSet : public CKindElement {
public:
    START_TEXT_KEY(SNode, kSNode)
    START_INT_KEY(NRod, kNRod)
    START_INT_KEY(ModLoad, kModLoad)
    START_REAL_KEY(Kreserv, kKreserv)
    START_REAL_KEY(SupportLoad, kSupportLoad)
    START_UNIT_SETTER(SupportLoad, kSupportLoad, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(Flexibility, kFlexibility)
    START_UNIT_SETTER(Flexibility, kFlexibility, kest::CLinearCompliance,
                      kest::CMiliMetrPerKilogramForce)

protected:
    using CKindElement::CKindElement;
    // The six rows of both kinds, then the kind's own.
    static std::vector<KeyRow> Rows(std::vector<KeyRow> own);

private:
    enum Row : std::size_t { kSNode, kNRod, kModLoad, kKreserv, kSupportLoad, kFlexibility };
};

class CESupport : public CSpringSet {
public:
    CESupport();
    using CSpringSet::CSpringSet;
    static const KindTable& Kind();

    START_REAL_KEY(Stiffness, kStiffness)
    // Takes the spring's compliance and stores its reciprocal (kgf/mm); a compliance of less
    // than 1e-9 mm/kgf has none: false, the key kept.
    bool SetStiffness(const kest::CLinearCompliance& compliance);
    START_REAL_KEY(Kfric, kKfric)
    START_INT_KEY(TypeLisega, kTypeLisega)
    START_INT_KEY(TypeRange, kTypeRange)
    START_INT_KEY(Jam, kJam)

private:
    enum Row : std::size_t { kStiffness = 6, kKfric, kTypeLisega, kTypeRange, kJam };
};

class CEHanger : public CSpringSet {
public:
    CEHanger();
    using CSpringSet::CSpringSet;
    static const KindTable& Kind();

    START_REAL_KEY(LRod, kLRod)
    START_UNIT_SETTER(LRod, kLRod, kest::CLength, kest::CMetr)
    START_INT_KEY(TypeLisega, kTypeLisega)
    START_INT_KEY(TypeRange, kTypeRange)
    START_INT_KEY(Jam, kJam)

private:
    enum Row : std::size_t { kLRod = 6, kTypeLisega, kTypeRange, kJam };
};

class CESupportSect : public TElementSect<CESupport> {};
class CEHangerSect : public TElementSect<CEHanger> {};

}  // namespace start
