#pragma once
// The colour the session highlights entities in, and the colour each highlighted entity
// took, so that a test sees what a highlighting showed.

#include <cstdint>

#include "platform/db/ids/ObjectId.h"

namespace platform::db {

// 0 while no colour was set: the session's default highlighting.
std::uint16_t HighlightColor();
void SetHighlightColor(std::uint16_t color);

// Called by the entity as it is highlighted.
void RecordHighlight(const AcDbObjectId& id);
// The colour the entity was last highlighted in; 0 when it never was.
std::uint16_t HighlightedColor(const AcDbObjectId& id);

}  // namespace platform::db
