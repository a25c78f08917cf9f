#pragma once
// The operations factory of a quantity Q: bound to one quantity object and
// to the accessor through which its operations reach base numbers.

#include <memory>

#include "common/units/core/OpFactory.h"
#include "common/units/quantity/PhysicalQuantity.h"

namespace kest {

template <class Q>
struct QuantityOperationSet;

template <class Q>
class TQuantityOpFactory : public TOpFactory<TQuantityOpFactory<Q>, Q, QuantityOperationSet<Q>> {
public:
    TQuantityOpFactory(Q& quantity, const CPQAccessor& accessor)
        : m_quantity(quantity), m_accessor(accessor) {}
    TQuantityOpFactory(const TQuantityOpFactory& other) = default;

private:
    friend class TOpFactory<TQuantityOpFactory, Q, QuantityOperationSet<Q>>;

    template <class Op, class... Slot>
    CLibraryOperationsFactory::Operation Bind(Slot&... result) const {
        return std::make_shared<Op>(m_quantity, m_accessor, result...);
    }

    Q& m_quantity;
    CPQAccessor m_accessor;
};

}  // namespace kest
