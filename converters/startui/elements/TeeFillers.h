#pragma once
// The rows of the forged tee, the stub-in and the welded tee.

#include "converters/start/kinds/Tees.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CStBranchFiller final : public CElementFiller<CStBranch> {
public:
    CStBranchFiller();
};

class CStubinFiller final : public CElementFiller<CStubin> {
public:
    CStubinFiller();
};

class CWeldBranchFiller final : public CElementFiller<CWeldBranch> {
public:
    CWeldBranchFiller();
};

}  // namespace start
