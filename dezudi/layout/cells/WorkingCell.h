#pragma once
// The cell of a section that runs along the profile and shows its values; it keeps the
// section's additional data with its number formats and the working range.

#include <map>

#include "dezudi/layout/cells/Cell.h"
#include "dezudi/layout/styles/PartStyleInfo.h"

class CWorkingCell : public CCell {
public:
    CWorkingCell();
    explicit CWorkingCell(const AcGeVector2d& dirX);
    explicit CWorkingCell(const AcDbObjectId& id);

    AcDbObjectId GetHeadId() const { return m_headId; }
    void SetHeadId(const AcDbObjectId& id) { m_headId = id; }

    std::map<CString, CString> GetAddData() const { return m_addData; }
    void SetAddData(const std::map<CString, CString>& data) { m_addData = data; }
    // The style's additional data, then its five number formats under their keys.
    void SetAddData(const PartStyleInfo& style);
    // The number formats read again from non-empty additional data; a missing key is added
    // empty and reads as zero or false.
    void GetAddData(int& precision, int& precision2, double& multiplicity, double& multiplicity2,
                    bool& lastSignDigit);

    // From 0 to the width until a range is set.
    void GetWorkingRange(double& start, double& end) const;
    // Kept as given: neither ordered nor clamped.
    void SetWorkingRange(const double& start, const double& end);

    WorkingCellStyle GetStyle() const;
    void SetStyle(const WorkingCellStyle& style);

protected:
    // The working range widened by the deltas, centred across the cell.
    AcGePoint2dArray GetWorkingRangeContour() const;

private:
    AcDbObjectId m_headId;
    std::map<CString, CString> m_addData;
    int m_precision = 0;
    int m_precision2 = 0;
    double m_multiplicity = 0.0;
    double m_multiplicity2 = 0.0;
    bool m_lastSignDigit = false;
    bool m_rangeSet = false;
    double m_rangeStart = 0.0;
    double m_rangeEnd = 0.0;
    double m_rangeDeltaX = 0.0;
    double m_rangeDeltaY = 0.0;
};
