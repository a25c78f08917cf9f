/*
 * Passes the highlight colour index straight through to the database layer, keeping no copy here.
 */
#include "platform/gs/HighlightColor.h"

#include "platform/db/entities/HighlightColor.h"

std::uint16_t acgsGetHighlightColor() { return platform::db::HighlightColor(); }

void acgsSetHighlightColor(std::uint16_t colorIndex) {
    platform::db::SetHighlightColor(colorIndex);
}
