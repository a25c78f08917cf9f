#pragma once
// The colour the session highlights entities in, and the colour each highlighted entity
// took, so that a test sees what a highlighting showed.

#include <cstdint>

namespace platform::db {

// 0 while no colour was set: the session's default highlighting.
std::uint16_t HighlightColor();
void SetHighlightColor(std::uint16_t color);

}  // namespace platform::db
