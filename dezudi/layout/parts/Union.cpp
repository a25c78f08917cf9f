/*
 * Keeps a union's name cell in step with the union's own x and y directions and hands lengths and
 * ranges on to sections that it reaches through plain pointers. SetStyle splits a style over the
 * cell and GetStyle puts a new one together from the cell, so no second copy of the style is held
 * here. The static helpers search, sort or walk a list of sections and call into each entry, so a
 * list must hold no null pointer.
 */
#include "dezudi/layout/parts/Union.h"

#include <algorithm>
#include <cmath>

#include "common/text/MathDefs.h"

CUnion::CUnion(const CString& key, const CUnionStyle& style, AcGeVector2d dirX)
    : m_unionCell(dirX), m_dirX(dirX) {
    m_unionCell.SetKey(key);
    SetStyle(style);
    m_dirY = AcGeVector2d(-m_dirX.y, m_dirX.x);
}

CUnion::CUnion(const AcGeVector2d& dirX)
    : m_unionCell(dirX), m_dirX(dirX), m_dirY(-dirX.y, dirX.x) {}

CUnion::CUnion(const AcDbObjectId& id, const AcGeVector2d& dirX) : CUnion(dirX) {
    m_unionCell.SetObjectId(id);
}

CUnion::CUnion() : m_dirX(1.0, 0.0), m_dirY(0.0, 1.0) {}

CUnion CUnion::CreateEmptyUnion() { return CUnion(); }

void CUnion::SetStyle(const CUnionStyle& style) {
    const UnionStyleInfo info = style.GetStyle();
    m_unionCell.SetName(info.name);
    m_unionCell.SetStyle(info.cell);
    m_unionCell.SetObjStyle(info.object);
    // The turn is added to the cell's own copy, so it has to follow SetObjStyle, which would
    // overwrite it. GetStyle then gives back the turned rotation and not the one passed in.
    CellObjectStyle::CorrectTextRotation(m_unionCell.GetObjStyleM().textOpt.rotation, m_dirX);
}

CUnionStyle CUnion::GetStyle() const {
    UnionStyleInfo info;
    info.name = m_unionCell.GetName();
    info.cell = m_unionCell.GetStyle();
    info.object = m_unionCell.GetObjStyle();
    return CUnionStyle(info);
}

// The base point is the upper near corner, and the corners run lower near, upper near, upper far,
// lower far. With x direction (1, 0), base (0, 100), height 30 and width 15 they are (0, 70), (0,
// 100), (15, 100) and (15, 70). The magnitudes are used, so a negative height or width gives the
// same corners.
bool CUnion::GetWorkExtents(CPart::Extents& extents) const {
    const AcGePoint2d base = m_unionCell.GetBasePnt();
    const AcGeVector2d down = -m_dirY.normal(AcGeContext::gTol) * std::fabs(GetHeight());
    const AcGeVector2d along = m_dirX.normal(AcGeContext::gTol) * std::fabs(GetWidth());
    extents = {base + down, base, base + along, base + down + along};
    return true;
}

void CUnion::SetBasePoint(const AcGePoint2d& point) {
    // Uses the width the cell has at this moment, so the style or width must be set before the
    // point. With x direction (1, 0) and width 15, the point (100, 50) is stored as (85, 50),
    // which is also what GetBasePoint returns.
    m_unionCell.SetBasePnt(point - m_dirX * m_unionCell.GetWidth());
}

void CUnion::SetDirectX(const AcGeVector2d& dirX) {
    m_dirX = dirX;
    // The y direction must stay 90 degrees counterclockwise from x, since GetWorkExtents builds
    // the cell downwards from it.
    m_dirY = AcGeVector2d(-dirX.y, dirX.x);
}

bool CUnion::IsEquelPartKey(CPart* const& part, const CString& name) {
    return part->GetHeadName() == name;
}

// When several sections share a head name, the first in the list wins.
CPart* CUnion::GetPart(const CString& name, const PartList& parts) {
    const auto found = std::find_if(parts.begin(), parts.end(),
                                    [&](CPart* const& part) { return IsEquelPartKey(part, name); });
    return found != parts.end() ? *found : nullptr;
}

bool CUnion::IsEquelPartId(CPart* const& part, const AcDbObjectId& id) {
    return part->GetObjectId() == id;
}

// Gives parts.end() when no section has the id, so a caller must compare before it dereferences.
CUnion::PartList::const_iterator CUnion::GetPartIt(const AcDbObjectId& id, const PartList& parts) {
    return std::find_if(parts.begin(), parts.end(),
                        [&](CPart* const& part) { return IsEquelPartId(part, id); });
}

CPart* CUnion::GetPart(const AcDbObjectId& id, const PartList& parts) {
    const auto found = GetPartIt(id, parts);
    return found != parts.end() ? *found : nullptr;
}

// Compares base points by their distance along the direction turned by 90 degrees: for direction
// (1, 0), a base at y 50 comes before one at y 20. The direction is read from the first section of
// each comparison, so the order is consistent only when the sections of a list run the same way.
// Sections at equal height may end up in either order.
void CUnion::SortParts(PartList& parts) {
    std::sort(parts.begin(), parts.end(), [](CPart* a, CPart* b) {
        AcGeVector2d up = a->GetDirection();
        up.rotateBy(cmnMathDefs::degreesToRadiands(90.0));
        // Higher across the cellar: the angle from up to b - a is the greater one.
        return (a->GetBasePoint() - b->GetBasePoint()).dotProduct(up) > 0.0;
    });
}

void CUnion::SetWorkingLength(const PartList& parts, const double& length) {
    for (CPart* part : parts) part->SetWorkingLength(length);
}

void CUnion::SetWorkingRange(const PartList& parts, const double& from, const double& to) {
    for (CPart* part : parts) part->SetWorkingRange(from, to);
}
