#pragma once
// The sizes of a section and the borders and widths of its cells and of a union's cell.

#include "options/records/PolyOptItem.h"

struct PartStyle {
    double height = 10.0;
    // From the far edge of the head cell to the start of the working cell.
    double headDistance = 9.0;
    bool headShow = true;
};

struct WorkingCellStyle {
    CPolyOptItem border;
    // How far a working range's outline reaches beyond its ends along the cell...
    double rangeDeltaX = 0.0;
    // ...and beyond the cell's top and bottom edges.
    double rangeDeltaY = 0.0;
};

struct HeadCellStyle {
    // The head text's distance from the border it is aligned to.
    double textOffset = 1.0;
    CPolyOptItem border;
    double width = 60.0;
};

struct UnionCellStyle {
    CPolyOptItem border;
    double width = 15.0;
};
