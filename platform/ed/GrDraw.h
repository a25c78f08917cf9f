#pragma once
// Temporary vectors drawn over the view; the next regeneration wipes them. The session
// records them so that what a program marked on screen can be read back.

#include <vector>

#include "platform/db/data/ResBuf.h"

// Colour -1 draws in XOR ink; a non-zero `highlight` draws highlighted. RTNORM.
int acedGrDraw(const ads_point from, const ads_point to, int color, int highlight);

namespace platform::ed {

struct DrawnVector {
    double from[3];
    double to[3];
    int color;
    int highlight;
};

// Every vector drawn since the last regeneration, in order.
const std::vector<DrawnVector>& drawnVectors();
void regenerateView();

}  // namespace platform::ed
