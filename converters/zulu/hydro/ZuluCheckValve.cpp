/*
 * Explicitly instantiates the common water rules for the check valve.
 */
#include "converters/zulu/hydro/ZuluCheckValve.h"

#include "converters/zulu/hydro/WaterKindRules.h"

namespace zuluRunner::hydro {

template class CWaterKind<CZuluCheckValve>;

}  // namespace zuluRunner::hydro
