#pragma once
// Where the parts of a section mark lie: each shelf a thick bar across the section line,
// each arrow a stem and a filled head pointing along the mark.

#include <vector>

#include "notes/KestSection/KestSection.h"
#include "platform/ge/Vector2d.h"

namespace kest::notes {

struct SectionLayout {
    std::vector<std::vector<AcGePoint2d>> shelves;  // filled quadrangles
    std::vector<std::vector<AcGePoint2d>> stems;    // lines
    std::vector<std::vector<AcGePoint2d>> heads;    // filled triangles, tip first
    AcGePoint2d textPosition;
};

// `along` is the unit direction of the arrows, `across` the one of the first shelf;
// `insides` the inner ends' distances from the base across the mark.
SectionLayout LayOutSection(const AcGePoint2d& base, const AcGeVector2d& along,
                            const AcGeVector2d& across, double firstInside, double secondInside,
                            const KestSectionSizes& sizes, double textHeight);

}  // namespace kest::notes
