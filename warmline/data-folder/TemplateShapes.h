#pragma once
// The template drawings of the data folder as data: each file holds blocks and the dimension
// styles it lends, each block is drawn from lines and circles about its insertion point, with
// the attribute definitions its kind reads, and a dynamic block has its real properties, each
// moving some of its shapes.

#include <variant>
#include <vector>

#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"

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

// A real property: a value other than its default moves the shapes and attribute definitions
// of those indices by the difference times the direction.
struct DynamicSize {
    const wchar_t* name;
    double defaultValue = 0.0;
    std::vector<int> movedShapes = {};
    AcGeVector2d direction = {};
    std::vector<int> movedAttributes = {};
};

// An attribute definition by its tag, where it stands about the insertion point.
struct AttributeShape {
    const wchar_t* tag;
    AcGePoint2d at;
};

// A text property that takes one of its values, the first by default; it moves nothing.
struct DynamicChoice {
    const wchar_t* name;
    std::vector<const wchar_t*> values;
};

struct TemplateBlock {
    const wchar_t* name;
    std::vector<Shape> shapes;
    // Empty for a block that is not dynamic.
    std::vector<DynamicSize> sizes = {};
    std::vector<AttributeShape> attributes = {};
    // After the sizes among the block's properties.
    std::vector<DynamicChoice> choices = {};
};

// A dimension style the drawing brings, with its text's height and decimals.
struct TemplateDimStyle {
    const wchar_t* name;
    double textHeight;
    int decimals;
};

struct TemplateDrawing {
    // Below the data folder, with "/" between the folders.
    const wchar_t* file;
    std::vector<TemplateBlock> blocks;
    std::vector<TemplateDimStyle> dimStyles = {};
};

}  // namespace wl::datafolder
