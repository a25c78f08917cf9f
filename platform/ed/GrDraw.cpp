#include "platform/ed/GrDraw.h"

namespace platform::ed {

namespace {

std::vector<DrawnVector>& Drawn() {
    static std::vector<DrawnVector> drawn;
    return drawn;
}

}  // namespace

const std::vector<DrawnVector>& drawnVectors() { return Drawn(); }

void regenerateView() { Drawn().clear(); }

}  // namespace platform::ed

int acedGrDraw(const ads_point from, const ads_point to, int color, int highlight) {
    if (from == nullptr || to == nullptr) return RTERROR;
    platform::ed::DrawnVector vector{
        {from[0], from[1], from[2]}, {to[0], to[1], to[2]}, color, highlight};
    platform::ed::Drawn().push_back(vector);
    return RTNORM;
}
