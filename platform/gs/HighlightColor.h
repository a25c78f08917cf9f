#pragma once
// The graphics system's highlight colour: the colour index entities are highlighted in.

#include <cstdint>

std::uint16_t acgsGetHighlightColor();
void acgsSetHighlightColor(std::uint16_t colorIndex);
