#pragma once
// A masked note of a cell: rows of text on a leader of three points.

#include <vector>

#include "dezudi/layout/objects/CellObject.h"
#include "platform/base/strings/CString.h"

class CCellNote : public CCellObject {
public:
    explicit CCellNote(const AcDbObjectId& id);
    CCellNote(const std::vector<CString>& texts, const AcGePoint2d& basePoint);

    void TransformBy(const AcGeMatrix3d& matrix) override;
    // A note is never taken for being inside.
    bool IsInBoundary(const AcGePoint2dArray& boundary) const override;

    std::vector<CString>& GetTexts() { return m_texts; }
    const std::vector<CString>& GetTexts() const { return m_texts; }
    void SetTexts(const std::vector<CString>& texts) { m_texts = texts; }
    AcGePoint2d GetBasePoint() const { return m_basePoint; }
    void SetBasePoint(const AcGePoint2d& point) { m_basePoint = point; }
    AcGePoint2d GetMidPoint() const { return m_midPoint; }
    void SetMidPoint(const AcGePoint2d& point) { m_midPoint = point; }
    AcGePoint2d GetLastPoint() const { return m_lastPoint; }
    void SetLastPoint(const AcGePoint2d& point) { m_lastPoint = point; }

private:
    std::vector<CString> m_texts;
    AcGePoint2d m_basePoint;
    AcGePoint2d m_midPoint;
    AcGePoint2d m_lastPoint;
};
