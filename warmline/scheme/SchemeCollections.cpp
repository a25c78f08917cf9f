/*
 * Registers the scheme's seven collection slots with the registry passed in. Each slot is a
 * template argument, so it is fixed at compile time and a further one needs its own line.
 */
#include "warmline/scheme/SchemeCollections.h"

#include "warmline/session/DraftRegistry.h"

namespace wl::scheme {

void RegisterSchemeKinds(CDraftRegistry& registry) {
    registry.Register<DraftSlot::SchNetCollection>();
    registry.Register<DraftSlot::SchFixSupCollection>();
    registry.Register<DraftSlot::SchCompensatorCollection>();
    registry.Register<DraftSlot::SchCharPointCollection>();
    registry.Register<DraftSlot::SchOverfallCollection>();
    registry.Register<DraftSlot::SchTUnitCollection>();
    registry.Register<DraftSlot::SchSCompensatorCollection>();
}

}  // namespace wl::scheme
