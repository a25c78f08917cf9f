/*
 * Explicitly instantiates the common water rules for the local resistance.
 */
#include "converters/zulu/hydro/ZuluLocalResist.h"

#include "converters/zulu/hydro/WaterKindRules.h"

namespace zuluRunner::hydro {

template class CWaterKind<CZuluLocalResist>;

}  // namespace zuluRunner::hydro
