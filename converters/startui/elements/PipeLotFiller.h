#pragma once
// The pipe section's rows: nodes, projections, pipe and wall, loads, strength factors, the
// category, additional loads and the soil, water and insulation data of the norms.

#include "converters/start/kinds/PipeSections.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CPipeLotFiller final : public CElementFiller<CPipeLot> {
public:
    CPipeLotFiller();
};

}  // namespace start
