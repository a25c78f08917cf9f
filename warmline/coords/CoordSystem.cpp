#include "warmline/coords/CoordSystem.h"

// Placeholders until the coordinate system is written.
namespace wl {

CCoordSystem::CCoordSystem() = default;

AcGePoint2d CCoordSystem::DrawingToCoord(const AcGePoint2d& point) const { return point; }

AcGePoint2d CCoordSystem::CoordToDrawing(const AcGePoint2d& coords, double) const { return coords; }

void CCoordSystem::FormatNoteTexts(const AcGePoint2d&, CString&, CString&) const {}

namespace plan {
std::pair<CString, CString> FormatCoordinates(const AcGePoint2d&) { return {}; }
}  // namespace plan

}  // namespace wl
