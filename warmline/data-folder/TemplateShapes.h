#pragma once
// The template drawings of the data folder as data: each file holds blocks, each block is
// drawn from lines and circles about its insertion point, with the attributes and dynamic
// properties its kind reads.

#include <utility>
#include <variant>
#include <vector>

#include "platform/ge/Point2d.h"

namespace wl::datafolder {

struct LineShape {
    AcGePoint2d from;
    AcGePoint2d to;
};

struct CircleShape {
    AcGePoint2d centre;
    double radius = 0.0;
};

using Shape = std::variant<LineShape, CircleShape>;

struct TemplateBlock {
    const wchar_t* name;
    std::vector<Shape> shapes;
    // Attribute definitions by tag, one above the other over the insertion point.
    std::vector<const wchar_t*> attributes = {};
    // Real dynamic properties and their defaults.
    std::vector<std::pair<const wchar_t*, double>> properties = {};
};

struct TemplateDrawing {
    // Below the data folder, with "/" between the folders.
    const wchar_t* file;
    std::vector<TemplateBlock> blocks;
};

}  // namespace wl::datafolder
