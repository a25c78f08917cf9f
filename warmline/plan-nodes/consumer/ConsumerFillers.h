#pragma once
// What the navigator shows of a consumer connection: its tree item, typed "Потребители" and
// captioned with the consumer's general-plan position, and its rows.

#include "warmline/plan-nodes/connection/ConnectionFillers.h"

namespace wl::plan {

class CPlnConsumerPoint;

extern const ConnectionRows kConsumerRows;
using CPlnConsumerPropFiller = CConnectionPropFiller<CPlnConsumerPoint, kConsumerRows>;
using CPlnConsumerTreeItemFiller = CConnectionTreeFiller<CPlnConsumerPoint, kConsumerRows>;

}  // namespace wl::plan
