#pragma once
// Selection filters: a chain of result buffers that an entity must pass. Items in a row must
// all hold; group -4 nests "<OR" … "OR>", "<AND" … "AND>" and "<NOT" (one item) "NOT>",
// in either letter case. Texts of groups 0 (also RTDXF0), 2, 8 and 1001 are name patterns.

#include <optional>

#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/Entity.h"

namespace platform::ed {

// Whether the entity passes; empty for a filter that is not well formed.
std::optional<bool> PassesFilter(const AcDbEntity& entity, const resbuf* filter);

}  // namespace platform::ed
