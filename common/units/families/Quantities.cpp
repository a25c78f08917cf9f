#include "common/units/families/Quantities.h"

namespace kest {

// The quantity classes are defined one family a source (QuantityDefinitions.h).
#define KEST_DEFINE_BASE_UNIT(BaseUnit, Numerator, Denominator)      \
    BaseUnit::BaseUnit(const CString& symbol) : TBaseUnit(symbol) {} \
    BaseUnit::BaseUnit(const BaseUnit& other) = default;             \
    BaseUnit::~BaseUnit() = default;                                 \
    const BaseUnit& BaseUnit::operator=(const BaseUnit& other) {     \
        CUnit::operator=(other);                                     \
        return *this;                                                \
    }
KEST_BASE_UNITS(KEST_DEFINE_BASE_UNIT)
#undef KEST_DEFINE_BASE_UNIT

#define KEST_DEFINE_UNIT(Unit, Quantity, LayerText, PrefixLink, BaseUnit, BaseText) \
    Unit::Unit() = default;                                                         \
    Unit::Unit(const Quantity& other) : TUnit(other) {}                             \
    Unit::Unit(const Unit& other) = default;                                        \
    Unit::~Unit() = default;                                                        \
    const Unit& Unit::operator=(const Quantity& other) { return Assign(other); }    \
    const Unit& Unit::operator=(const Unit& other) { return Assign(other); }        \
    ChainRecipe Unit::Recipe() {                                                    \
        using namespace chain;                                                      \
        return {LayerText, PrefixLink, BaseText};                                   \
    }
KEST_UNITS(KEST_DEFINE_UNIT)
#undef KEST_DEFINE_UNIT

}  // namespace kest
