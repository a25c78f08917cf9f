#pragma once
// The rows of the imposed deformation, the flange, the angular compensator and the soil.

#include "converters/start/kinds/Compensators.h"
#include "converters/start/kinds/FlangesCaps.h"
#include "converters/start/kinds/SoilsMaterials.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CDeformationFiller final : public CElementFiller<CDeformation> {
public:
    CDeformationFiller();
};

class CFlangeFiller final : public CElementFiller<CFlange> {
public:
    CFlangeFiller();
};

class CGimbalFiller final : public CElementFiller<CGimbal> {
public:
    CGimbalFiller();
};

class CGroundFiller final : public CElementFiller<CGround> {
public:
    CGroundFiller();
};

}  // namespace start
