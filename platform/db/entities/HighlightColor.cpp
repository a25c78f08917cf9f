#include "platform/db/entities/HighlightColor.h"

namespace platform::db {

namespace {
std::uint16_t g_color = 0;
}

std::uint16_t HighlightColor() { return g_color; }

void SetHighlightColor(std::uint16_t color) { g_color = color; }

}  // namespace platform::db
