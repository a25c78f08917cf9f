#pragma once
// What many kinds share: the node row, and the supports' load limits.

#include "common/units/Units.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

// The node row most kinds open with: "№узла" 4.60, "Snode" 4.65, "NodeNum" 4.70.
KeyRow NodeRow();
// `before`, the three force limits along X, Y and Z (kgf, known from 4.65), then `after`.
std::vector<KeyRow> WithForceLimits(std::vector<KeyRow> before,
                                    const std::vector<KeyRow>& after = {});

// The node at row 0 and the load limits from row `First` on: the check flag, the axes flag
// and the three force limits.
template <std::size_t First>
class TLimitedSupport : public CKindElement {
public:
    START_TEXT_KEY(Snode, 0)
    START_INT_KEY(UseLimits, First)
    START_INT_KEY(Local, First + 1)
    START_REAL_KEY(FLx, First + 2)
    START_UNIT_SETTER(FLx, First + 2, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(FLy, First + 3)
    START_UNIT_SETTER(FLy, First + 3, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(FLz, First + 4)
    START_UNIT_SETTER(FLz, First + 4, kest::CForce, kest::CKilogramForce)

protected:
    using CKindElement::CKindElement;
};

}  // namespace start
