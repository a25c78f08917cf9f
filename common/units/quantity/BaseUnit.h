#pragma once
// A base-unit class: the end of a unit's chain, converting between its own
// unit and the base unit of the quantity by a fixed ratio,
// base = value * Numerator / Denominator. Multiplying first and dividing
// second keeps every factor exact as written (0.0254, pi / 180).

#include <memory>

#include "common/units/quantity/Unit.h"

namespace kest {

template <class Self, double Numerator, double Denominator>
class TBaseUnit : public CUnit {
public:
    using CUnit::CUnit;

    std::shared_ptr<CPhysicalQuantity> Copy() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }

protected:
    double ToBaseUnit(double value) const override { return value * Numerator / Denominator; }
    double FromBaseUnit(double base) const override { return base * Denominator / Numerator; }
};

}  // namespace kest
