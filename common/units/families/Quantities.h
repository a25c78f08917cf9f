/*
 * Expands the table's rows into declarations, so a new row there adds its classes here with no
 * edit. A quantity names the unit of a sum through its traits, while a unit's constructors name
 * its quantity, so the unit names come first and break that cycle. Each traits specialisation
 * stands before the quantity class that instantiates TQuantity on the same type, because C++
 * requires a specialisation to be declared before anything uses it. The unit classes come last,
 * since their template arguments name both a quantity and a base unit declared above them.
 */
#pragma once
// The classes of every quantity family in the table: per family the
// quantity class and its factory, then the base-unit classes, then the unit
// classes, each under its own name.

#include <memory>

#include "common/units/families/QuantityTable.h"
#include "common/units/quantity/BaseUnit.h"
#include "common/units/quantity/ChainRecipe.h"
#include "common/units/quantity/Quantity.h"
#include "common/units/quantity/UnitClass.h"

namespace kest {

// Keeps the first column of a unit row and drops the rest through the variadic parameter:
// UNIT(CMetr, CLength, kNoText, kNoPrefix, CMetrBase, Metre) becomes class CMetr and nothing more.
// The dropped columns never reach the compiler, so names such as kNoText or Prefix need not be
// visible at this point. A column added to the table would not disturb this pass, whereas the
// later macro with its six named parameters would have to change with it.
#define KEST_DECLARE_UNIT_NAME(Unit, ...) class Unit;
// First of two passes over the unit rows; the second, at the end of the header, gives the classes
// their bodies. Until then the units are incomplete types. That is enough for the SumUnit alias in
// the traits, as in CMetr for CLength, but not for creating a unit or reading its members, so code
// that does so has to come after the second pass. Without this pass the first family row would
// fail on an undeclared name.
KEST_UNITS(KEST_DECLARE_UNIT_NAME)
#undef KEST_DECLARE_UNIT_NAME

#define KEST_DECLARE_QUANTITY(Quantity, Stem, SumClass, Converter, Texts)        \
    template <>                                                                  \
    struct LibraryTypeTraits<Quantity> {                                         \
        static constexpr OperationTexts kTexts = Texts;                          \
        static constexpr auto kFromOutside = &ConverterToLibraryType::Converter; \
        using SumUnit = SumClass;                                                \
    };                                                                           \
                                                                                 \
    /* Abstract: its unit classes give Clone and Copy. */                        \
    class Quantity : public TQuantity<Quantity> {                                \
    public:                                                                      \
        Quantity(std::shared_ptr<CPhysicalQuantity> chain, const CString& text); \
        Quantity(const Quantity& other);                                         \
        ~Quantity() override;                                                    \
        const Quantity& operator=(const Quantity& other);                        \
    };                                                                           \
                                                                                 \
    using Stem##OpFactory = TQuantityOpFactory<Quantity>;
KEST_QUANTITY_FAMILIES(KEST_DECLARE_QUANTITY)
#undef KEST_DECLARE_QUANTITY

#define KEST_DECLARE_BASE_UNIT(BaseUnit, Numerator, Denominator)          \
    class BaseUnit : public TBaseUnit<BaseUnit, Numerator, Denominator> { \
    public:                                                               \
        explicit BaseUnit(const CString& symbol);                         \
        BaseUnit(const BaseUnit& other);                                  \
        ~BaseUnit() override;                                             \
        const BaseUnit& operator=(const BaseUnit& other);                 \
    };
KEST_BASE_UNITS(KEST_DECLARE_BASE_UNIT)
#undef KEST_DECLARE_BASE_UNIT

#define KEST_DECLARE_UNIT(Unit, Quantity, LayerText, PrefixLink, BaseUnit, BaseText) \
    class Unit : public TUnit<Unit, Quantity, BaseUnit> {                            \
    public:                                                                          \
        Unit();                                                                      \
        /* Explicit: no call converts between units unasked. */                      \
        explicit Unit(const Quantity& other);                                        \
        Unit(const Unit& other);                                                     \
        ~Unit() override;                                                            \
        const Unit& operator=(const Quantity& other);                                \
        const Unit& operator=(const Unit& other);                                    \
                                                                                     \
    private:                                                                         \
        friend TUnit;                                                                \
        static ChainRecipe Recipe();                                                 \
    };
KEST_UNITS(KEST_DECLARE_UNIT)
#undef KEST_DECLARE_UNIT

}  // namespace kest
