#pragma once
// The rows of the node, the non-standard tee, compensator and restraint. The compensator and
// the restraint show their first bond.

#include "converters/start/kinds/NonStandard.h"
#include "converters/start/kinds/PipeSections.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CNodeFiller final : public CElementFiller<CNode> {
public:
    CNodeFiller();
};

class CNSBranchFiller final : public CElementFiller<CNSBranch> {
public:
    CNSBranchFiller();
};

class CNSCompensatorFiller final : public CElementFiller<CNSCompensator> {
public:
    CNSCompensatorFiller();
};

class CNSSupportFiller final : public CElementFiller<CNSSupport> {
public:
    CNSSupportFiller();
};

// Kgf·m as the restraint keeps an angular load limit, in the kgf·cm shown.
double KilogramForceCentimetres(double kilogramForceMetres);

}  // namespace start
