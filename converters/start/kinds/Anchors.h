/*
 * Gives typed access to the keys of two support kinds, where each accessor names a row of its
 * class's kind table. CFixedSupport takes the node, the two flags and the force limits from
 * TLimitedSupport<1> and adds moment limits in kgf·m. CFSupport holds only a node and three forces
 * in kgf, so it derives straight from CKindElement.
 */
#pragma once
// Anchors and constant-force supports.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"
#include "converters/start/kinds/CommonKeys.h"

namespace start {

// Rows: node, limits, moment limits.
class CFixedSupport : public TLimitedSupport<1> {
public:
    CFixedSupport();
    using TLimitedSupport::TLimitedSupport;
    static const KindTable& Kind();

    START_REAL_KEY(MLx, kMLx)
    START_UNIT_SETTER(MLx, kMLx, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_KEY(MLy, kMLy)
    START_UNIT_SETTER(MLy, kMLy, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_KEY(MLz, kMLz)
    START_UNIT_SETTER(MLz, kMLz, kest::CTorque, kest::CKilogramForceMetr)

private:
    // Starts at 6 because TLimitedSupport<1> ends with FLz at First + 4 = 5. A row inserted
    // earlier in the table shifts all three.
    enum Row : std::size_t { kMLx = 6, kMLy, kMLz };
};

class CFSupport : public CKindElement {
public:
    CFSupport();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(X, kX)
    START_UNIT_SETTER(X, kX, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(Y, kY)
    START_UNIT_SETTER(Y, kY, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(Z, kZ)
    START_UNIT_SETTER(Z, kZ, kest::CForce, kest::CKilogramForce)

private:
    enum Row : std::size_t { kSnode, kX, kY, kZ };
};

class CFixedSupportSect : public TElementSect<CFixedSupport> {};
class CFSupportSect : public TElementSect<CFSupport> {};

}  // namespace start
