#include "common/units/families/Quantities.h"

#include <utility>

#include "common/units/quantity/QuantityOperations.h"

namespace kest {

#define KEST_DEFINE_QUANTITY(Quantity, Stem, SumClass, Converter, Texts)              \
    using Stem##Operations = TQuantityOperations<Quantity>;                           \
    using Const##Stem##Operations = TConstQuantityOperations<Quantity>;               \
    KEST_OPERATION_ALIASES(Stem, QuantityOperationSet<Quantity>)                      \
                                                                                      \
    Quantity::Quantity(std::shared_ptr<CPhysicalQuantity> chain, const CString& text) \
        : TQuantity(*this, std::move(chain), text) {}                                 \
    Quantity::Quantity(const Quantity& other) : TQuantity(*this, other) {}            \
    Quantity::~Quantity() = default;                                                  \
    const Quantity& Quantity::operator=(const Quantity& other) {                      \
        TQuantity::operator=(other);                                                  \
        return *this;                                                                 \
    }
KEST_QUANTITY_FAMILIES(KEST_DEFINE_QUANTITY)
#undef KEST_DEFINE_QUANTITY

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
