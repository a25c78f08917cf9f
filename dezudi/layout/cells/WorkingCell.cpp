/*
 * Holds a section's number formats, working range and range margins, and derives the contour
 * around that range. The formats live twice, as typed members and as texts in the additional data.
 * Setting them from a style writes both, and reading them back lets the texts win whenever there
 * are any. The contour combines the range, the margins and the base cell's geometry at the time of
 * the call.
 */
#include "dezudi/layout/cells/WorkingCell.h"

#include <cwchar>

#include "common/text/MathDefs.h"
#include "common/text/NumberText.h"

namespace {

const wchar_t* const kPrecision = L"add-prec";
const wchar_t* const kPrecision2 = L"add-prec-sec";
const wchar_t* const kMultiplicity = L"add-multiplicity";
const wchar_t* const kMultiplicity2 = L"add-multiplicity-sec";
const wchar_t* const kLastSignDigit = L"add-last-sign-digit";

CString PrecisionText(int precision) {
    return cmnCommonFuncs::double2string(precision, 1, 0.0, true, false);
}

CString MultiplicityText(double multiplicity) {
    return cmnCommonFuncs::double2string(multiplicity, 6, multiplicity, false, false);
}

// As the C run-time reads numbers: the leading number, 0 when none.
int ReadInt(const CString& text) {
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

double ReadReal(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

CWorkingCell::CWorkingCell() = default;

CWorkingCell::CWorkingCell(const AcGeVector2d& dirX) : CCell(dirX) {}

CWorkingCell::CWorkingCell(const AcDbObjectId& id) : CCell(id, AcGeVector2d(1.0, 0.0)) {}

void CWorkingCell::SetAddData(const PartStyleInfo& style) {
    m_precision = style.precision;
    m_precision2 = style.precision2;
    m_multiplicity = style.multiplicity;
    m_multiplicity2 = style.multiplicity2;
    m_lastSignDigit = style.lastSignDigit;
    // Replaces the whole map first, so the five formats written next win over entries of the same
    // name in the style's data.
    m_addData = style.addData;
    m_addData[kPrecision] = PrecisionText(m_precision);
    m_addData[kPrecision2] = PrecisionText(m_precision2);
    m_addData[kMultiplicity] = MultiplicityText(m_multiplicity);
    m_addData[kMultiplicity2] = MultiplicityText(m_multiplicity2);
    m_addData[kLastSignDigit] = m_lastSignDigit ? L"true" : L"false";
}

void CWorkingCell::GetAddData(int& precision, int& precision2, double& multiplicity,
                              double& multiplicity2, bool& lastSignDigit) {
    // The texts may have been replaced through the other SetAddData, so they are parsed again into
    // the members. With an empty map the members keep their last values.
    if (!m_addData.empty()) {
        m_precision = ReadInt(m_addData[kPrecision]);
        m_precision2 = ReadInt(m_addData[kPrecision2]);
        m_multiplicity = ReadReal(m_addData[kMultiplicity]);
        m_multiplicity2 = ReadReal(m_addData[kMultiplicity2]);
        // Only the exact text "true" counts; "True" or "1" reads as false.
        m_lastSignDigit = m_addData[kLastSignDigit] == L"true";
    }
    precision = m_precision;
    precision2 = m_precision2;
    multiplicity = m_multiplicity;
    multiplicity2 = m_multiplicity2;
    lastSignDigit = m_lastSignDigit;
}

// Without a set range the end follows the current width, so later width changes show up here.
void CWorkingCell::GetWorkingRange(double& start, double& end) const {
    start = m_rangeSet ? m_rangeStart : 0.0;
    end = m_rangeSet ? m_rangeEnd : GetWidth();
}

void CWorkingCell::SetWorkingRange(const double& start, const double& end) {
    m_rangeStart = start;
    m_rangeEnd = end;
    m_rangeSet = true;
}

WorkingCellStyle CWorkingCell::GetStyle() const {
    WorkingCellStyle style;
    style.border = GetBorderOpt();
    style.rangeDeltaX = m_rangeDeltaX;
    style.rangeDeltaY = m_rangeDeltaY;
    return style;
}

void CWorkingCell::SetStyle(const WorkingCellStyle& style) {
    SetBorderOpt(style.border);
    m_rangeDeltaX = style.rangeDeltaX;
    m_rangeDeltaY = style.rangeDeltaY;
}

// With base (0, 10), width 100, height 10, no range set and deltas 2 and 1, the contour is (-2,
// 11), (102, 11), (102, -1), (-2, -1). It starts at the base point's side, unlike the cell's
// outline, which ends there.
AcGePoint2dArray CWorkingCell::GetWorkingRangeContour() const {
    double start = 0.0;
    double end = 0.0;
    GetWorkingRange(start, end);
    start -= m_rangeDeltaX;
    end += m_rangeDeltaX;
    // GetDirection is as long as the cell is wide, so it is brought to unit length before
    // distances are multiplied by it.
    const AcGeVector2d along = GetDirection().normal(AcGeContext::gTol);
    AcGeVector2d across = along;
    across.rotateBy(cmnMathDefs::degreesToRadiands(90.0));
    // Twice the delta, because the contour starts one delta beyond the base edge and must end one
    // beyond the opposite edge.
    const double height = GetHeight() + 2.0 * m_rangeDeltaY;
    const AcGePoint2d q0 = GetBasePnt() + along * start + across * m_rangeDeltaY;
    const AcGePoint2d q1 = q0 + along * (end - start);
    AcGePoint2dArray contour;
    contour.append(q0);
    contour.append(q1);
    contour.append(q1 - across * height);
    contour.append(q0 - across * height);
    return contour;
}
