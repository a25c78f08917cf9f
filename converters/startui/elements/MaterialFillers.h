#pragma once
// The rows of a material record and of a marker.

#include "converters/start/kinds/SoilsMaterials.h"
#include "converters/start/kinds/Supports.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CMaterialFiller final : public CElementFiller<CMaterial> {
public:
    CMaterialFiller();
};

class CMarkerFiller final : public CElementFiller<CMarker> {
public:
    CMarkerFiller();
};

}  // namespace start
