/*
 * Explicitly instantiates the common water rules for the counter-reservoir.
 */
#include "converters/zulu/hydro/ZuluCounterRes.h"

#include "converters/zulu/hydro/WaterKindRules.h"

namespace zuluRunner::hydro {

template class CWaterKind<CZuluCounterRes>;

}  // namespace zuluRunner::hydro
