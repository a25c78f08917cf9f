#pragma once
// The rows of the bend, the two curved pipes, the valve, the cap and the constant-force
// support.

#include "converters/start/kinds/Anchors.h"
#include "converters/start/kinds/Armature.h"
#include "converters/start/kinds/Bends.h"
#include "converters/start/kinds/FlangesCaps.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CBendFiller final : public CElementFiller<CBend> {
public:
    CBendFiller();
};

class CCurvePipeFiller final : public CElementFiller<CCurvePipe> {
public:
    CCurvePipeFiller();
};

class CCurvePipe2Filler final : public CElementFiller<CCurvePipe2> {
public:
    CCurvePipe2Filler();
};

class CArmatureFiller final : public CElementFiller<CArmature> {
public:
    CArmatureFiller();
};

class CCapFiller final : public CElementFiller<CCap> {
public:
    CCapFiller();
};

class CCFSupportFiller final : public CElementFiller<CFSupport> {
public:
    CCFSupportFiller();
};

}  // namespace start
