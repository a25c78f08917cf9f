#pragma once
// What the navigator shows of a source connection: its tree item, typed "Источники" and
// captioned with the source's marking, and its rows.

#include "warmline/plan-nodes/connection/ConnectionFillers.h"

namespace wl::plan {

class CPlnSourcePoint;

extern const ConnectionRows kSourceRows;
using CPlnSourcePropFiller = CConnectionPropFiller<CPlnSourcePoint, kSourceRows>;
using CPlnSourceTreeItemFiller = CConnectionTreeFiller<CPlnSourcePoint, kSourceRows>;

}  // namespace wl::plan
