/*
 * Places a head cell and a working cell along one direction and passes each setting to the cell it
 * concerns. The working cell's base point is the anchor: the head cell is set back from it by the
 * head width plus the gap, so the width has to be known before the gap is applied. SetStyle loads
 * both cells, and GetStyle gathers a style from their present state. Values enter through the
 * AddValue overloads, and a complete batch ends with a thinning pass over the texts.
 */
#include "dezudi/layout/parts/Part.h"

#include <cmath>

#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/content/SpanRecords.h"
#include "dezudi/layout/inserters/Inserter.h"
#include "dezudi/layout/parts/TextThinner.h"
#include "dezudi/layout/registry/ContentKindRegistry.h"
#include "plinth/view/PolylineQueries.h"

namespace {

// How far a section without its head reaches beyond its working cell.
constexpr double kTailWithoutHead = 5.0;
// The span a range value gets when it is made at a single station.
constexpr double kDefaultSpan = 25.0;

// A quarter turn counterclockwise that keeps the length: (1, 0) gives (0, 1), and (0, 1) gives
// (-1, 0).
AcGeVector2d Up(const AcGeVector2d& dirX) { return AcGeVector2d(-dirX.y, dirX.x); }

}  // namespace

AcGePoint2dArray CPart::Extents::AsArray() const {
    AcGePoint2dArray points;
    for (const AcGePoint2d& corner : {lowerStart, upperStart, upperEnd, lowerEnd})
        points.append(corner);
    return points;
}

// The class declares m_dirX ahead of m_dirY and the cells, so it is already set when they are
// built from it; keep that order. Both cells start with the same width and base point, then
// SetStyle gives the head its own width and sets it back.
CPart::CPart(const AcGePoint2d& basePoint, const double& width, const CString& dezudiKey,
             const CPartStyle& style, AcGeVector2d dirX)
    : m_dirX(dirX.normal(AcGeContext::gTol)),
      m_dirY(Up(m_dirX)),
      m_headCell(m_dirX),
      m_workingCell(m_dirX) {
    for (CCell* cell : {static_cast<CCell*>(&m_headCell), static_cast<CCell*>(&m_workingCell)}) {
        cell->SetDirectX(m_dirX);
        cell->SetWidth(width);
        cell->SetBasePnt(basePoint);
        cell->SetHandle(dezudiKey);
    }
    m_headCell.SetDefObjType(dezudi::Head);
    SetStyle(style);
}

CPart::CPart(AcDbObjectId id, const AcGeVector2d& dirX)
    : m_dirX(dirX.normal(AcGeContext::gTol)),
      m_dirY(Up(m_dirX)),
      m_headCell(m_dirX),
      m_workingCell(m_dirX) {
    m_workingCell.SetObjectId(id);
}

void CPart::SetDezudiGuid(const CString& guid) {
    m_headCell.SetHandle(guid);
    m_workingCell.SetHandle(guid);
}

CString CPart::GetDezudiGuid() const {
    const CString working = m_workingCell.GetHandle();
    return working.IsEmpty() ? m_headCell.GetHandle() : working;
}

void CPart::SetKey(const CString& key) {
    m_headCell.SetKey(key);
    m_workingCell.SetKey(key);
}

bool CPart::SetHeadName(const CString& name) {
    m_headCell.SetName(name);
    return true;
}

void CPart::SetBasePoint(const AcGePoint2d& point) {
    m_workingCell.SetBasePnt(point);
    // Uses the gap last set, because the working cell has just moved and a measured gap would be
    // wrong. With a head width of 40, a gap of 5 and the direction (1, 0), a base point of (100,
    // 0) puts the head at (55, 0).
    const double distance = std::fabs(GetHeadWidth() + m_headWorkDistance);
    m_headCell.SetBasePnt(point - m_dirX.normal(AcGeContext::gTol) * distance);
}

double CPart::GetHeadWorkDistance() const {
    // Base points 45 apart and a head width of 40 give a gap of 5.
    return (m_workingCell.GetBasePnt() - m_headCell.GetBasePnt()).length() - GetHeadWidth();
}

void CPart::SetHeadWorkDistance(const double& distance) {
    // Remembered for later SetBasePoint calls, which place the head again from this value.
    m_headWorkDistance = distance;
    const double back = std::fabs(distance + GetHeadWidth());
    m_headCell.SetBasePnt(m_workingCell.GetBasePnt() -
                          m_workingCell.GetDirection().normal(AcGeContext::gTol) * back);
}

double CPart::GetHeight() const {
    return m_showHead ? m_headCell.GetHeight() : m_workingCell.GetHeight();
}

void CPart::SetDirection(const AcGeVector2d& dirX) {
    // Setting the same base point again after the change makes the head cell swing round to the
    // new direction.
    const AcGePoint2d base = GetBasePoint();
    m_dirX = dirX;
    m_dirY = Up(dirX);
    SetBasePoint(base);
}

// SetDirection stores its vector at whatever length it has, so the unit length is made here.
AcGeVector2d CPart::GetDirectX() const { return m_dirX.normal(AcGeContext::gTol); }

AcGeVector2d CPart::GetDirectY() const { return m_dirY.normal(AcGeContext::gTol); }

void CPart::GetWorkingRange(double& start, double& end) const {
    m_workingCell.GetWorkingRange(start, end);
}

void CPart::SetWorkingRange(const double& start, const double& end) {
    m_workingCell.SetWorkingRange(start, end);
}

bool CPart::GetWorkExtents(Extents& extents) const {
    const AcGePoint2d origin = m_showHead ? GetHeadBasePoint() : GetBasePoint();
    // Measured from the head's base point when the head shows: head width 40, working length 200
    // and gap 5 give 245. Without the head it runs from the working cell's base point and gives
    // 200 + 5 = 205.
    const double length =
        m_showHead ? std::fabs(GetHeadWidth() + GetWorkingLength() + GetHeadWorkDistance())
                   : std::fabs(GetWorkingLength() + kTailWithoutHead);
    // The head cell's height serves both cases; SetStyle gives the two cells the same height.
    return MakeWorkExt(extents, origin, GetDirectX() * length,
                       GetDirectY() * std::fabs(m_headCell.GetHeight()));
}

bool CPart::GetWorkExtents(AcDbExtents& box) const {
    const bool head = m_showHead;
    const AcGePoint2d origin = head ? GetHeadBasePoint() : GetBasePoint();
    const double length = head ? GetHeadWidth() + GetWorkingLength() + GetHeadWorkDistance()
                               : GetWorkingLength() + kTailWithoutHead;
    const double height = head ? m_headCell.GetHeight() : m_workingCell.GetHeight();
    // Two opposite corners are enough for a box: with the origin at (0, 0), length 245 and height
    // 10 they are (245, 0) and (0, -10). Whatever the box held before stays inside it.
    box.addPoint(cmnAcadDB::As3d(origin + AcGeVector2d(1.0, 0.0) * length));
    box.addPoint(cmnAcadDB::As3d(origin - AcGeVector2d(0.0, 1.0) * height));
    return true;
}

bool CPart::MakeWorkExt(Extents& extents, const AcGePoint2d& point, const AcGeVector2d& along,
                        const AcGeVector2d& across) {
    // The point is the upper start, and across points upwards, hence the subtraction. Point (0,
    // 0), along (205, 0) and across (0, 10) give (0, -10), (0, 0), (205, 0) and (205, -10).
    extents = {point - across, point, point + along, point + along - across};
    return true;
}

void CPart::SetStyle(const CPartStyle& style) {
    const PartStyleInfo& info = style.GetStyle();
    m_showHead = style.IsHeadShow();

    m_workingCell.SetHeight(style.GetHeight());
    m_workingCell.SetStyle(info.work);
    // The first data key's style takes precedence; the section's own object style applies when
    // there are no keys.
    m_workingCell.SetObjStyle(info.dataKeys.empty() ? info.workObject
                                                    : info.dataKeys.front().style);
    m_workingCell.SetName(info.title);
    // Corrects the cell's own copy in place, so it has to come after SetObjStyle, which would
    // overwrite it.
    CellObjectStyle::CorrectTextRotation(m_workingCell.GetObjStyleM().textOpt.rotation, m_dirX);

    m_headCell.SetHeight(style.GetHeight());
    m_headCell.SetWidth(style.GetHeadWidth());
    m_headCell.SetDefObjType(static_cast<dezudi::Type>(info.headType));
    m_headCell.SetStyle(info.head);
    m_headCell.SetObjStyle(info.headObject);
    m_headCell.SetName(info.title);
    CellObjectStyle::CorrectTextRotation(m_headCell.GetObjStyleM().textOpt.rotation, m_dirX);

    // Has to follow the new head width above, since the head is set back by width plus gap.
    SetHeadWorkDistance(style.GetHeadWorkDistance());
    SetAddData(info);
    m_dataKeys = info.dataKeys;
}

// Reads the cells rather than the style last applied: the title is the head cell's, so a name
// given by SetHeadName shows up here, and the gap is the measured one. The object style is the one
// in use, which may have come from the first data key.
CPartStyle CPart::GetStyle() const {
    PartStyleInfo info;
    info.part = GetPartStyleInfo();
    info.title = m_headCell.GetName();
    info.work = m_workingCell.GetStyle();
    info.workObject = m_workingCell.GetObjStyle();
    info.headType = m_headCell.GetDefObjType();
    info.head = m_headCell.GetStyle();
    info.headObject = m_headCell.GetObjStyle();
    info.addData = m_workingCell.GetAddData();
    info.dataKeys = m_dataKeys;
    CPartStyle style;
    style.SetStyle(info);
    return style;
}

PartStyle CPart::GetPartStyleInfo() const {
    PartStyle part;
    part.height = m_workingCell.GetHeight();
    part.headDistance = GetHeadWorkDistance();
    part.headShow = m_showHead;
    return part;
}

void CPart::SetPartStyleInfo(const PartStyle& style) {
    SetHeadWorkDistance(style.headDistance);
    m_showHead = style.headShow;
}

void CPart::GetAddData(int& precision, int& precision2, double& multiplicity, double& multiplicity2,
                       bool& lastSignDigit) {
    m_workingCell.GetAddData(precision, precision2, multiplicity, multiplicity2, lastSignDigit);
}

std::shared_ptr<Inserter> CPart::AddValue(dezudi::Type kind) {
    std::shared_ptr<Inserter> inserter = CContentKindRegistry::Instance().GetInserter(kind);
    // The inserter gets a plain pointer, which does not keep the section alive, so the section
    // must outlive the inserter's use of it.
    if (inserter) inserter->SetPart(this);
    return inserter;
}

bool CPart::AddValue(CellObjectInfoPtr content, const CellObjectStyle& style) {
    return m_workingCell.AddValue(std::move(content), style);
}

bool CPart::AddValue(CellObjectInfoPtr content, bool toHead) {
    return toHead ? m_headCell.AddValue(std::move(content))
                  : m_workingCell.AddValue(std::move(content));
}

bool CPart::AddValues(const std::vector<CellObjectInfoPtr>& contents,
                      const CellObjectStyle& style) {
    // A failure leaves the earlier contents in the cell and skips the thinning. The thinner's own
    // result does not affect the return value.
    for (const CellObjectInfoPtr& content : contents)
        if (!AddValue(content, style)) return false;
    CTextThinner(this).ThinningText();
    return true;
}

bool CPart::AddValues(const std::vector<CellObjectInfoPtr>& contents) {
    // The false picks the overload with the head flag and sends the content to the working cell.
    for (const CellObjectInfoPtr& content : contents)
        if (!AddValue(content, false)) return false;
    CTextThinner(this).ThinningText();
    return true;
}

CellObjectInfoPtr CPart::CreateCellObject(dezudi::Type kind, double station,
                                          const CString& text) const {
    const double s = station;
    // Used by the kinds that cover a range: station 100 gives the range 100 to 125.
    const double end = s + kDefaultSpan;
    switch (kind) {
        case dezudi::Text:
            return std::make_shared<CellTextInfo>(text, dezudi::Point(s, dezudi::Middle, 1.0), 0.0,
                                                  false);
        case dezudi::Line:
            // Both ends share one station, so the line runs straight across the section.
            return std::make_shared<CellLineInfo>(dezudi::Point(s, dezudi::Top, 0.0),
                                                  dezudi::Point(s, dezudi::Bottom, 0.0));
        case dezudi::LineWithText:
            return std::make_shared<CellLineWithTextInfo>(text, s, dezudi::Left, 0.2,
                                                          dezudi::Middle, 0.0);
        case dezudi::TextWithLines:
            return std::make_shared<CellTextWithLinesInfo>(text, s);
        case dezudi::LinesWithText:
            return std::make_shared<CellLinesWithTextInfo>(text, s, end, 0.0, false);
        case dezudi::GradLength:
            // The one text is passed for both text arguments.
            return std::make_shared<CellGradLengthInfo>(
                s, end, text, text, CellGradLengthInfo::Level, 1.0, 1.0, 1.0, 1.0);
        case dezudi::SemiCrossLinesWithText:
            return std::make_shared<CellSemiCrossLinesWithTextInfo>(text, s, end, 0.0, 0.0, false);
        case dezudi::SemiLinesWithText:
            return std::make_shared<CellSemiLinesWithTextInfo>(text, s, end, 0.0, 0.0, false);
        default:
            // An empty pointer, which callers have to test before use.
            return {};
    }
}

void CPart::ClearValues() {
    m_workingCell.Clear();
    m_headCell.Clear();
}

void CPart::SetFreezed(bool freezed) {
    m_workingCell.SetFreezed(freezed);
    m_headCell.SetFreezed(freezed);
}

bool CPart::IsFreezed() const { return m_workingCell.IsFreezed() && m_headCell.IsFreezed(); }

void CPart::TransformBy(const AcGeMatrix3d& matrix) {
    m_workingCell.TransformBy(matrix);
    m_headCell.TransformBy(matrix);
}
