#include "platform/db/entities/HighlightColor.h"

#include <map>

namespace platform::db {

namespace {

std::uint16_t g_color = 0;

std::map<AcDbObjectId, std::uint16_t>& Highlighted() {
    static std::map<AcDbObjectId, std::uint16_t> colors;
    return colors;
}

}  // namespace

std::uint16_t HighlightColor() { return g_color; }

void SetHighlightColor(std::uint16_t color) { g_color = color; }

void RecordHighlight(const AcDbObjectId& id) { Highlighted()[id] = g_color; }

std::uint16_t HighlightedColor(const AcDbObjectId& id) {
    const auto found = Highlighted().find(id);
    return found != Highlighted().end() ? found->second : 0;
}

}  // namespace platform::db
