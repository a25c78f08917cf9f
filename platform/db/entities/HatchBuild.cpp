// Building a hatch as the CAD program's interface does: its plane, style, loops and the
// lines of its pattern.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/database/LinetypeFile.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/imp/HatchPatterns.h"
#include "platform/db/objects/SetField.h"
#include "platform/ge/Finite.h"

namespace {

using platform::db::PatternLine;

// More lines than this are not laid in one hatch.
constexpr double kMostHatchLines = 1e6;

// The definition's lines at a scale of 1 and no turn.
Acad::ErrorStatus ReadDefinition(AcDbHatch::HatchPatternType type, const std::wstring& name,
                                 bool doubled, AcDbDatabase* database,
                                 std::vector<PatternLine>& lines) {
    // No file is needed here. The lines lie one unit apart, and a doubled pattern gets a second
    // family at 90 degrees to the first.
    if (type == AcDbHatch::kUserDefined) {
        lines.assign(1, PatternLine{0.0, 0.0, 0.0, 0.0, 1.0, {}});
        if (doubled) lines.push_back(PatternLine{90.0, 0.0, 0.0, 0.0, 1.0, {}});
        return Acad::eOk;
    }
    // The predefined patterns share one file, in which the name picks the definition; a custom
    // pattern has a file named after it.
    const std::wstring file = type == AcDbHatch::kPreDefined ? L"acad.pat" : name + L".pat";
    ACHAR found[4096];
    if (acdbHostApplicationServices()->findFile(found, 4096, file.c_str(), database) != Acad::eOk)
        return Acad::eFileNotFound;
    std::string bytes;
    std::wstring error;
    // A file that is found but cannot be read gives the same status as a missing one; the error
    // text is not passed on.
    if (!platform::ReadWholeFile(platform::DiskPath(found), bytes, error))
        return Acad::eFileNotFound;
    return platform::db::FindPatternDefinition(platform::db::DecodeFile(bytes), name, lines)
               ? Acad::eOk
               : Acad::eInvalidInput;
}

}  // namespace

// Keeps the direction only, at unit length: (0, 0, 5) is stored as (0, 0, 1). The loops'
// coordinates are left alone, so they now count in the plane of the new normal.
Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
    if (!platform::ge::IsFinite(normal) || normal.isZeroLength()) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    m_fields.normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
    if (!std::isfinite(elevation)) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    // The x and y stay zero because the point serves only to carry the height.
    m_fields.elevationPoint.set(0.0, 0.0, elevation);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
    // An enum can carry any number cast to it, so the range is checked before the value is stored:
    // 3 gives eInvalidInput.
    if (style < kNormal || style > kIgnore) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    m_fields.style = static_cast<Adesk::Int16>(style);
    return Acad::eOk;
}

// Two vertices are enough because bulged sides can enclose an area: two vertices with a bulge of 1
// each make a full circle.
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
    if (vertices.length() < 2 || (!bulges.isEmpty() && bulges.length() != vertices.length()))
        return Acad::eInvalidInput;
    platform::db::HatchLoop loop;
    // The caller need not pass the polyline bit: a loopType of 1 is stored as 3. Without the bit
    // getLoopAt() would refuse the loop.
    loop.flags = loopType | kPolyline;
    for (int i = 0; i < vertices.length(); ++i) {
        const double bulge = bulges.isEmpty() ? 0.0 : bulges[i];
        if (!platform::ge::IsFinite(vertices[i]) || !std::isfinite(bulge))
            return Acad::eInvalidInput;
        loop.vertices.push_back({vertices[i], bulge});
        // Set by the first bulge that is not zero, so an array of zeros counts as straight sides.
        if (bulge != 0.0) loop.hasBulges = 1;
    }
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    m_fields.loops.push_back(std::move(loop));
    return Acad::eOk;
}

// Works on a copy of the lines and stores it only after the spacing and the count have passed, so
// a failure leaves the pattern as it was. Lines already laid are not read again, but they are
// counted again, as the loops may have changed.
Acad::ErrorStatus AcDbHatch::evaluateHatch(bool underEstimateNumLines) {
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    AcDbExtents extents;
    // The extents serve only as a test that the loops have any; the size used for counting is
    // worked out below in the hatch's plane.
    if (m_fields.loops.empty() || subGetGeomExtents(extents) != Acad::eOk)
        return Acad::eDegenerateGeometry;
    if (isSolidFill()) return Acad::eOk;
    std::vector<PatternLine> laid = m_fields.patternLines;
    if (laid.empty()) {
        std::vector<PatternLine> definition;
        if (const Acad::ErrorStatus es =
                ReadDefinition(patternType(), m_fields.patternName, m_fields.patternDouble != 0,
                               database(), definition);
            es != Acad::eOk)
            return es;
        laid = platform::db::LayPattern(definition, m_fields.patternAngle, m_fields.patternScale);
    }
    // The loops' extents in their own plane.
    double low[2] = {1e300, 1e300};
    double high[2] = {-1e300, -1e300};
    for (const platform::db::HatchLoop& loop : m_fields.loops)
        for (const platform::db::HatchVertex& vertex : loop.vertices)
            for (int axis = 0; axis < 2; ++axis) {
                const double value = axis == 0 ? vertex.point.x : vertex.point.y;
                low[axis] = std::min(low[axis], value);
                high[axis] = std::max(high[axis], value);
            }
    const double width = std::max(high[0] - low[0], 0.0);
    const double height = std::max(high[1] - low[1], 0.0);
    double count = 0.0;
    for (const PatternLine& line : laid) {
        const double radians = line.angle * std::numbers::pi / 180.0;
        // The distance between neighbouring lines is the part of the offset at right angles to
        // them. A line at 90 degrees with the offset (-1, 0) gives 1; an offset along the line
        // gives 0.
        const double across =
            std::abs(-std::sin(radians) * line.offsetX + std::cos(radians) * line.offsetY);
        // Written as a negated comparison so that a NaN is refused as well as a spacing near zero,
        // before the division below.
        if (!(across > 1e-12)) return Acad::eInvalidInput;
        // How far the box reaches across the lines. For a box 100 wide and 50 high with a spacing
        // of 1, lines at 0 degrees count 50 and lines at 90 degrees count 100; underestimating
        // takes 50 for either.
        const double span = underEstimateNumLines ? std::min(width, height)
                                                  : std::abs(std::sin(radians)) * width +
                                                        std::abs(std::cos(radians)) * height;
        count += span / across;
    }
    // The limit holds for the sum over the families of lines, and a count of exactly 1e6 still
    // passes.
    if (count > kMostHatchLines) return Acad::eOutOfMemory;
    m_fields.patternLines = std::move(laid);
    m_fields.hasPattern = true;
    return Acad::eOk;
}
