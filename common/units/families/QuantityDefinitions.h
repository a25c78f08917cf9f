#pragma once
// The definitions of a quantity family's class and its operations. Each family is compiled on
// its own (the build makes one source per family row), as the operations of each are many.

#include <memory>
#include <utility>

#include "common/units/families/Quantities.h"
#include "common/units/quantity/QuantityOperations.h"

#define KEST_DEFINE_QUANTITY(Quantity, Stem, SumClass, Converter, Texts)              \
    namespace kest {                                                                  \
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
    }                                                                                 \
    }
