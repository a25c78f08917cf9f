#pragma once
// The wall-thickness keys that pipes, bends, reducers and tees share, in mm.

#include "common/units/Units.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

// The thickness allowance at row `Allowance` and the corrosion allowance at row `Corrosion`.
template <std::size_t Allowance, std::size_t Corrosion>
class TWallAllowances : public CKindElement {
public:
    START_REAL_KEY(AllowThickness, Allowance)
    START_UNIT_SETTER(AllowThickness, Allowance, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(AllowThickness_cor, Corrosion)
    START_UNIT_SETTER(AllowThickness_cor, Corrosion, kest::CLength, kest::CMilliMetr)

protected:
    using CKindElement::CKindElement;
};

// The nominal wall thickness at row `Nominal`, then the two allowances.
template <std::size_t Nominal, std::size_t Allowance, std::size_t Corrosion>
class TWallThickness : public TWallAllowances<Allowance, Corrosion> {
public:
    // Written out: the accessor lines cannot see into a base that depends on the rows.
    double GetThickness_Nom() const { return this->Real(Nominal); }
    bool SetThickness_Nom(double value) { return this->Store(Nominal, value); }
    bool SetThickness_Nom(const kest::CLength& value) {
        return this->template StoreIn<kest::CMilliMetr>(Nominal, value);
    }

protected:
    using TWallAllowances<Allowance, Corrosion>::TWallAllowances;
};

}  // namespace start
