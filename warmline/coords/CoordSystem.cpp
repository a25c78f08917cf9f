/*
 * Converts points between the drawing and the site grid and writes site coordinates as hundreds,
 * prefix and remainder. A new system takes its values from the plan options, and its axes can
 * later be replaced by those of the current UCS. DrawingToCoord works through the stored axes,
 * while CoordToDrawing takes its direction from the rotation passed in and the stored angle. Both
 * go through the current UCS, so the same arguments give other results once the UCS changes.
 */
#include "warmline/coords/CoordSystem.h"

#include <cmath>

#include "common/text/NumberText.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"
#include "plinth/common/PointTransforms.h"
#include "warmline/options/OptionVariables.h"

namespace wl {

namespace {

constexpr const wchar_t* kPlan = L"plan-opt";

// At 1:500 a metre is 2 units, at 1:2000 it is 0.5; the double constant keeps the division from
// being an integer one.
double UnitsPerMetre(int scale) { return 1000.0 / scale; }

// One coordinate as a note writes it: the hundreds, the prefix, the sign of the rest and
// the rest rounded. Kept in double: a float loses the centimetres of a seven-digit
// coordinate.
CString NoteText(double value, const CString& prefix) {
    // The cast cuts towards zero, so the rest has the sign of the value: 12345.67 splits into 123
    // and 45.67, and -250.5 into -2 and -50.5.
    const int hundreds = static_cast<int>(static_cast<long long>(value) / 100);
    const double rest = value - 100.0 * hundreds;
    CString restText =
        cmnCommonFuncs::double2string(std::fabs(rest), OptionValue<int>(kPlan, L"NotePrecision"),
                                      OptionValue<double>(kPlan, L"NoteRound"), true, false);
    if (restText.Left(1) == L"-") restText = restText.Mid(1);
    // A rest within a millionth of zero counts as positive, so -300.0000001 is written with a plus
    // and not as a negative zero.
    const wchar_t sign = rest > 0.0 || std::fabs(rest) < 1e-6 ? L'+' : L'-';
    CString text;
    text.Format(L"%d%s%c%s", hundreds, prefix.GetString(), sign, restText.GetString());
    return text;
}

// Unlike NoteText, this ignores the note precision and rounding options: the plus and two decimals
// are fixed, so 12345.678 gives 123, the prefix and +45.68.
CString CoordinateText(double value, const CString& prefix) {
    const int hundreds = static_cast<int>(static_cast<long long>(value) / 100);
    CString text;
    text.Format(L"%d%s+%.2f", hundreds, prefix.GetString(), value - 100.0 * hundreds);
    return text;
}

}  // namespace

// Members are initialised in the order the class declares them, and m_scale stands there before
// the axes that are computed from it.
CCoordSystem::CCoordSystem()
    : m_origin(OptionValue<double>(kPlan, L"Origin-X"), OptionValue<double>(kPlan, L"Origin-Y")),
      m_numberStartX(OptionValue<int>(kPlan, L"Number-Start-X")),
      m_numberStartY(OptionValue<int>(kPlan, L"Number-Start-Y")),
      m_prefixX(OptionValue<CString>(kPlan, L"Prefix-X")),
      m_prefixY(OptionValue<CString>(kPlan, L"Prefix-Y")),
      m_width(OptionValue<int>(kPlan, L"Width")),
      m_height(OptionValue<int>(kPlan, L"Height")),
      m_step(OptionValue<int>(kPlan, L"Step")),
      m_scale(OptionValue<int>(kPlan, L"Scale")),
      m_angle(OptionValue<double>(kPlan, L"Angle")),
      m_axisX(UnitsPerMetre(m_scale), 0.0, 0.0),
      m_axisY(0.0, UnitsPerMetre(m_scale), 0.0) {}

void CCoordSystem::SetAxesFromUcs() {
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    AcGePoint3d origin;
    AcGeVector3d z;
    // The UCS origin and Z axis are read but dropped; the grid keeps its own m_origin.
    ucs.getCoordSystem(origin, m_axisX, m_axisY, z);
}

AcGePoint2d CCoordSystem::DrawingToCoord(const AcGePoint2d& point) const {
    const double k = UnitsPerMetre(m_scale);
    AcGeMatrix3d frame;
    // The axes are normalised first, so just their direction counts, whether they come from the
    // constructor or from a UCS. The inverse frame then yields metres: at 1:500, a point 20 units
    // along X from the origin with start number 1000 reads 1010.
    frame.setCoordSystem(AcGePoint3d(m_origin.x, m_origin.y, 0.0), m_axisX.normal() * k,
                         m_axisY.normal() * k, AcGeVector3d::kZAxis);
    const AcGePoint3d world = cmnTransformFuncs::ucsToWcs(AcGePoint3d(point.x, point.y, 0.0));
    const AcGePoint3d local = AcGePoint3d(world).transformBy(frame.inverse());
    return AcGePoint2d(local.x + m_numberStartX, local.y + m_numberStartY);
}

AcGePoint2d CCoordSystem::CoordToDrawing(const AcGePoint2d& coords, double rotation) const {
    // The offset is turned in UCS terms, so the origin is brought into the UCS first and the sum
    // taken back to world coordinates at the end.
    const AcGePoint3d origin =
        cmnTransformFuncs::wcsToUcs(AcGePoint3d(m_origin.x, m_origin.y, 0.0));
    AcGeVector3d offset(coords.x - m_numberStartX, coords.y - m_numberStartY, 0.0);
    offset.rotateBy(rotation - m_angle, AcGeVector3d::kZAxis);
    const AcGePoint3d world = cmnTransformFuncs::ucsToWcs(origin + offset * UnitsPerMetre(m_scale));
    return AcGePoint2d(world.x, world.y);
}

void CCoordSystem::FormatNoteTexts(const AcGePoint2d& point, CString& x, CString& y) const {
    const AcGePoint2d coords = DrawingToCoord(point);
    x = NoteText(coords.x, m_prefixX);
    y = NoteText(coords.y, m_prefixY);
}

namespace plan {

std::pair<CString, CString> FormatCoordinates(const AcGePoint2d& coords) {
    return {CoordinateText(coords.x, OptionValue<CString>(kPlan, L"Prefix-X")),
            CoordinateText(coords.y, OptionValue<CString>(kPlan, L"Prefix-Y"))};
}

}  // namespace plan

}  // namespace wl
