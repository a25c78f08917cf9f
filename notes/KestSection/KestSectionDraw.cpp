// How a section mark draws itself: its shelves and arrow heads filled, the stems as lines,
// then its number.

#include <vector>

#include "notes/KestSection/KestSection.h"
#include "notes/KestSection/SectionLayout.h"
#include "platform/gi/WorldDraw.h"

namespace {

// Keeps the order of the points, since the outlines are drawn by joining them in sequence, and
// gives them all the mark's elevation.
std::vector<AcGePoint3d> At(const std::vector<AcGePoint2d>& points, double elevation) {
    std::vector<AcGePoint3d> placed;
    for (const AcGePoint2d& point : points) placed.emplace_back(point.x, point.y, elevation);
    return placed;
}

}  // namespace

Adesk::Boolean KestSection::subWorldDraw(AcGiWorldDraw* draw) {
    if (draw == nullptr) return Adesk::kFalse;
    // The layout is worked out afresh at each drawing from the current fields, so no setter has to
    // keep outlines up to date.
    const kest::notes::SectionLayout layout = kest::notes::LayOutSection(
        m_base, Along(), Across(), m_firstInside, m_secondInside, m_sizes, height());
    const double elevation = position().z;
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    // Remembered so that forced filling ends with the shelves and heads, and the caller's setting
    // is back before the stems and the number.
    const AcGiFillType fill = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    // Shelves come before heads; the drawing test counts on this when it picks the third primitive
    // as a head.
    for (const auto* filled : {&layout.shelves, &layout.heads}) {
        for (const std::vector<AcGePoint2d>& outline : *filled) {
            const std::vector<AcGePoint3d> placed = At(outline, elevation);
            draw->geometry().polygon(static_cast<Adesk::UInt32>(placed.size()), placed.data());
        }
    }
    traits.setFillType(fill);
    for (const std::vector<AcGePoint2d>& stem : layout.stems) {
        const std::vector<AcGePoint3d> placed = At(stem, elevation);
        draw->geometry().polyline(static_cast<Adesk::UInt32>(placed.size()), placed.data());
    }
    // The number is drawn at the entity's stored position, which PlaceText keeps, and not at the
    // layout's textPosition.
    const AcGeVector2d along = Along();
    draw->geometry().text(position(), normal(), AcGeVector3d(along.x, along.y, 0.0), height(),
                          widthFactor(), oblique(), textStringConst());
    return Adesk::kTrue;
}
