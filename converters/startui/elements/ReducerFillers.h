#pragma once
// The rows of the two reducers, the lateral compensator, the axial expansion joint and the
// sliding support.

#include "converters/start/kinds/Compensators.h"
#include "converters/start/kinds/Reducers.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CReducerFiller final : public CElementFiller<CReducer> {
public:
    CReducerFiller();
};

class CReducerExcFiller final : public CElementFiller<CReducerExc> {
public:
    CReducerExcFiller();
};

class CSHCompensatorFiller final : public CElementFiller<CSHCompensator> {
public:
    CSHCompensatorFiller();
};

class CExpantionJointFiller final : public CElementFiller<CExpantionJoint> {
public:
    CExpantionJointFiller();
};

class CSLSupportFiller final : public CElementFiller<CSLSupport> {
public:
    CSLSupportFiller();
};

}  // namespace start
