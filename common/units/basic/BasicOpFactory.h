#pragma once
// The operations factory of a basic type V: it serves the one value that
// owns it and binds every operation to that value.

#include <memory>

#include "common/units/core/OpFactory.h"

namespace kest {

template <class V, class Set>
class TBasicOpFactory : public TOpFactory<TBasicOpFactory<V, Set>, V, Set> {
public:
    explicit TBasicOpFactory(V& value) : m_value(&value) {}
    TBasicOpFactory(const TBasicOpFactory& other) = default;

private:
    friend class TOpFactory<TBasicOpFactory, V, Set>;

    template <class Op, class... Slot>
    CLibraryOperationsFactory::Operation Bind(Slot&... result) const {
        return std::make_shared<Op>(*m_value, result...);
    }

    V* m_value;
};

}  // namespace kest
