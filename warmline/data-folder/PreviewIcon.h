#pragma once
// The preview icon of a block drawn from its shapes: a packed device-independent bitmap of
// 32 by 32 pixels, 8 bits a pixel, black strokes on white, the shapes fitted into it with a
// margin and their proportions kept.

#include <cstdint>
#include <vector>

#include "warmline/data-folder/TemplateShapes.h"

namespace wl::datafolder {

inline constexpr int kPreviewSize = 32;
inline constexpr std::uint8_t kPreviewBackground = 0;
inline constexpr std::uint8_t kPreviewStroke = 1;

// Empty when there are no shapes.
std::vector<std::uint8_t> PreviewIcon(const std::vector<Shape>& shapes);

}  // namespace wl::datafolder
