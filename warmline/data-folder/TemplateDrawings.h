#pragma once
// The template drawings the plug-in copies its blocks from, one row a file; a kind that
// brings its own template adds its row.

#include <vector>

#include "warmline/data-folder/TemplateShapes.h"

namespace wl::datafolder {

const std::vector<TemplateDrawing>& TemplateDrawings();

}  // namespace wl::datafolder
