#pragma once
// The quantity layer of a family Q: a decorated physical quantity that is
// also a library value, owning an operations factory bound to itself.
// Q derives from TQuantity<Q> and passes itself to these constructors.

#include <memory>
#include <utility>

#include "common/units/core/LibraryType.h"
#include "common/units/quantity/PQDecorator.h"
#include "common/units/quantity/QuantityOpFactory.h"

namespace kest {

template <class Q>
class TQuantity : public CPQDecorator, public TLibraryType<Q> {
protected:
    TQuantity(Q& self, std::shared_ptr<CPhysicalQuantity> chain, const CString& text)
        : CPQDecorator(std::move(chain), text), TLibraryType<Q>(MakeFactory(self)) {}
    // Copies the chain deeply; the copy gets a factory of its own.
    TQuantity(Q& self, const TQuantity& other)
        : CPQDecorator(other), TLibraryType<Q>(MakeFactory(self)) {}
    ~TQuantity() override = default;

    // The physical value passes; the target keeps its unit, texts and factory.
    const TQuantity& operator=(const TQuantity& other) {
        CPQDecorator::operator=(other);
        return *this;
    }

private:
    // The decorator part is complete here, so the accessor can be had.
    std::shared_ptr<CLibraryOperationsFactory> MakeFactory(Q& self) const {
        return std::make_shared<TQuantityOpFactory<Q>>(self, GetAccessor());
    }
};

}  // namespace kest
