#pragma once
// Deep copies of result-buffer nodes and chains, by the kind each group code names.

#include "platform/db/data/ResBuf.h"

// A copy of one node with a cleared next pointer; null for a group that is not copied.
resbuf* copyResbufNode(const resbuf* node);
// A copy of the chain, leaving out the nodes that are not copied.
resbuf* copyResbufChain(const resbuf* chain);
