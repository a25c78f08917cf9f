/*
 * Emits the CWaterKind members for the water tower in this translation unit.
 */
#include "converters/zulu/hydro/ZuluWaterTower.h"

#include "converters/zulu/hydro/WaterKindRules.h"

namespace zuluRunner::hydro {

template class CWaterKind<CZuluWaterTower>;

}  // namespace zuluRunner::hydro
