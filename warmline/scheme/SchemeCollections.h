#pragma once
// The network diagram's kinds, as the drawing session builds them.

#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tunit/SchTUnit.h"

namespace wl {
class CDraftRegistry;
}

namespace wl::scheme {

void RegisterSchemeKinds(CDraftRegistry& registry);

}  // namespace wl::scheme
