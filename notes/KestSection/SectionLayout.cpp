/*
 * Turns the base, the two axes, the inner distances and the sizes of a mark into flat outlines,
 * without drawing or keeping any state. Each shelf is built outward from its inner end, and its
 * arrow then starts a little back from the outer end and runs along the mark. The first shelf also
 * fixes the place of the number.
 */
#include "notes/KestSection/SectionLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kest::notes {
namespace {

// The side of the base a shelf stands on: the first one's when it lies on the base.
double SideOf(double inside, double fallback) {
    // At exactly zero the sign tells nothing, so the caller's fallback decides: 1 for the first
    // shelf and -1 for the second, which keeps them apart.
    return inside > 0.0 ? 1.0 : inside < 0.0 ? -1.0 : fallback;
}

}  // namespace

SectionLayout LayOutSection(const AcGePoint2d& base, const AcGeVector2d& along,
                            const AcGeVector2d& across, double firstInside, double secondInside,
                            const KestSectionSizes& sizes, double textHeight) {
    SectionLayout layout;
    const double halfWidth = sizes.shelfWidth / 2.0;
    // The head may take up the whole arrow but not more. std::clamp requires arrowLength to be
    // zero or more.
    const double headLength = std::clamp(sizes.arrowEndLength, 0.0, sizes.arrowLength);
    // Dividing by 360 halves the opening angle and turns degrees into radians together: 18 degrees
    // give tan 9° = 0.158, and a head 2.5 long is 0.396 wide on either side.
    const double headHalfWidth = headLength * std::tan(sizes.arrowAngle * std::numbers::pi / 360.0);
    const double sides[] = {SideOf(firstInside, 1.0), SideOf(secondInside, -1.0)};
    const double insides[] = {firstInside, secondInside};
    for (int shelf = 0; shelf < 2; ++shelf) {
        const AcGeVector2d out = across * sides[shelf];
        const AcGePoint2d inner = base + across * insides[shelf];
        const AcGePoint2d outer = inner + out * sizes.shelfLength;
        // The corners go round the bar in turn, half the width to either side of its middle line,
        // so the polygon does not cross itself.
        layout.shelves.push_back({inner - along * halfWidth, outer - along * halfWidth,
                                  outer + along * halfWidth, inner + along * halfWidth});
        const AcGePoint2d start = outer - out * sizes.arrowOffset;
        const AcGePoint2d tip = start + along * sizes.arrowLength;
        const AcGePoint2d headBase = tip - along * headLength;
        // A head as long as the arrow leaves no stem, and a line of zero length is not added.
        if (headBase != start) layout.stems.push_back({start, headBase});
        layout.heads.push_back(
            {tip, headBase + across * headHalfWidth, headBase - across * headHalfWidth});
        if (shelf == 0) layout.textPosition = outer + out * (textHeight / 2.0);
    }
    return layout;
}

}  // namespace kest::notes
