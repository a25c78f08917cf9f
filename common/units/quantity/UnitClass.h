#pragma once
// What every unit class U of a quantity Q shares: its chain, built from
// U::Recipe() over a BaseUnit object, conversion from any unit of Q through
// the base number, typed comparisons and deep copies.

#include <memory>

#include "common/units/core/Parameter.h"
#include "common/units/quantity/ChainRecipe.h"

namespace kest {

template <class U, class Q, class BaseUnit>
class TUnit : public Q {
public:
    // An object compared with itself gives the fixed answer, NaN or not,
    // without any dispatch.
    bool operator==(const Q& other) const { return Compare(other, true, &CParameter::Equal); }
    bool operator<(const Q& other) const { return Compare(other, false, &CParameter::Less); }
    bool operator>(const Q& other) const { return Compare(other, false, &CParameter::Greater); }
    bool operator<=(const Q& other) const { return Compare(other, true, &CParameter::LessEqual); }
    bool operator>=(const Q& other) const {
        return Compare(other, true, &CParameter::GreaterEqual);
    }
    bool operator!=(const Q& other) const { return Compare(other, false, &CParameter::NotEqual); }
    bool operator==(const U& other) const { return *this == static_cast<const Q&>(other); }
    bool operator<(const U& other) const { return *this < static_cast<const Q&>(other); }
    bool operator>(const U& other) const { return *this > static_cast<const Q&>(other); }
    bool operator<=(const U& other) const { return *this <= static_cast<const Q&>(other); }
    bool operator>=(const U& other) const { return *this >= static_cast<const Q&>(other); }
    bool operator!=(const U& other) const { return *this != static_cast<const Q&>(other); }

    std::shared_ptr<CParameter> Clone() const override { return std::make_shared<U>(Self()); }
    std::shared_ptr<CPhysicalQuantity> Copy() const override { return std::make_shared<U>(Self()); }

protected:
    TUnit() : TUnit(U::Recipe()) {}
    // The same physical value in this unit.
    explicit TUnit(const Q& other) : TUnit() { Q::operator=(other); }
    TUnit(const TUnit& other) : Q(other) {}

    const U& Assign(const Q& other) {
        Q::operator=(other);
        return Self();
    }

private:
    explicit TUnit(const ChainRecipe& recipe)
        : Q(BuildChain<BaseUnit>(recipe), recipe.layer.Current()) {}

    const U& Self() const { return static_cast<const U&>(*this); }

    bool Compare(const Q& other, bool answerForItself,
                 bool (CParameter::*comparison)(const CParameter*) const) const {
        if (this == &other) return answerForItself;
        return (static_cast<const CParameter&>(*this).*comparison)(&other);
    }
};

}  // namespace kest
