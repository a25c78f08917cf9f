#pragma once
// A section of the cellar: a head cell with its title before a working cell that runs along
// the profile. It keeps the geometry of both cells consistent, applies its style to them and
// is the door through which values enter them. It never touches the drawing.

#include <memory>
#include <vector>

#include "dezudi/layout/cells/HeadCell.h"
#include "dezudi/layout/cells/WorkingCell.h"
#include "dezudi/layout/styles/PartStyle.h"
#include "platform/ge/Extents.h"

class Inserter;

class CPart {
public:
    // The working area's corners: lower start, upper start, upper end, lower end.
    struct Extents {
        AcGePoint2d lowerStart;
        AcGePoint2d upperStart;
        AcGePoint2d upperEnd;
        AcGePoint2d lowerEnd;

        // In the order above, a closed contour.
        AcGePoint2dArray AsArray() const;
    };

    // A new section with the working length, the cellar's GUID and the style.
    CPart(const AcGePoint2d& basePoint, const double& width, const CString& dezudiKey,
          const CPartStyle& style, AcGeVector2d dirX);
    // To be read back from the working cell's entity; the head shows once it is read.
    CPart(AcDbObjectId id, const AcGeVector2d& dirX);

    AcDbObjectId GetObjectId() const { return m_workingCell.GetObjectId(); }
    void SetDezudiGuid(const CString& guid);
    // The working cell's, else the head cell's.
    CString GetDezudiGuid() const;
    void SetKey(const CString& key);
    CString GetKey() const { return m_workingCell.GetKey(); }
    // The head cell's alone.
    bool SetHeadName(const CString& name);
    // The working cell's, which the style gives both cells.
    CString GetHeadName() const { return m_workingCell.GetName(); }
    void SetHeadType(dezudi::Type type) { m_headCell.SetDefObjType(type); }

    AcGePoint2d GetBasePoint() const { return m_workingCell.GetBasePnt(); }
    // The head cell follows before it.
    void SetBasePoint(const AcGePoint2d& point);
    AcGePoint2d GetHeadBasePoint() const { return m_headCell.GetBasePnt(); }
    void SetHeadBasePoint(const AcGePoint2d& point) { m_headCell.SetBasePnt(point); }
    double GetWorkingLength() const { return m_workingCell.GetWidth(); }
    void SetWorkingLength(const double& length) { m_workingCell.SetWidth(length); }
    double GetHeadWidth() const { return m_headCell.GetWidth(); }
    void SetHeadWidth(double width) { m_headCell.SetWidth(width); }
    // Measured between the cells, not the value last set.
    double GetHeadWorkDistance() const;
    // Places the head cell before the working cell, which stays.
    void SetHeadWorkDistance(const double& distance);
    double GetHeight() const;
    AcGeVector2d GetDirection() const { return m_workingCell.GetDirection(); }
    // The head cell follows the new direction; the cells' own directions stay.
    void SetDirection(const AcGeVector2d& dirX);
    AcGeVector2d GetDirectX() const;
    AcGeVector2d GetDirectY() const;
    void GetWorkingRange(double& start, double& end) const;
    void SetWorkingRange(const double& start, const double& end);
    bool GetWorkExtents(Extents& extents) const;
    // Adds to the box along the world axes, whatever the section's direction.
    bool GetWorkExtents(AcDbExtents& box) const;
    static bool MakeWorkExt(Extents& extents, const AcGePoint2d& point, const AcGeVector2d& along,
                            const AcGeVector2d& across);

    void SetStyle(const CPartStyle& style);
    CPartStyle GetStyle() const;
    void SetAddData(const std::map<CString, CString>& data) { m_workingCell.SetAddData(data); }
    void SetAddData(const PartStyleInfo& style) { m_workingCell.SetAddData(style); }
    std::map<CString, CString> GetAddData() const { return m_workingCell.GetAddData(); }
    void GetAddData(int& precision, int& precision2, double& multiplicity, double& multiplicity2,
                    bool& lastSignDigit);
    const std::vector<CDataKeys>& GetDataKeys() const { return m_dataKeys; }
    const CHeadCell& GetHeadCell() const { return m_headCell; }
    const CWorkingCell& GetWorkingCell() const { return m_workingCell; }
    // For the thinner and the drivers, which change the cells in place.
    CHeadCell& GetHeadCellM() { return m_headCell; }
    CWorkingCell& GetWorkingCellM() { return m_workingCell; }

    // The module's inserter of the kind, bound to this section; empty for kinds without one.
    std::shared_ptr<Inserter> AddValue(dezudi::Type kind);
    bool AddValue(CellObjectInfoPtr content, const CellObjectStyle& style);
    bool AddValue(CellObjectInfoPtr content, bool toHead);
    // Into the working cell in order, up to the first that fails; a full batch then has its
    // texts spread apart.
    bool AddValues(const std::vector<CellObjectInfoPtr>& contents, const CellObjectStyle& style);
    bool AddValues(const std::vector<CellObjectInfoPtr>& contents);
    // A record of the kind with the defaults of a value at the station; empty for the kinds
    // that have none.
    CellObjectInfoPtr CreateCellObject(dezudi::Type kind, double station,
                                       const CString& text) const;
    void ClearValues();

    void SetShowPart(bool show) { m_showPart = show; }
    bool GetShowPart() const { return m_showPart; }
    void SetShowHead(bool show) { m_showHead = show; }
    bool GetShowHead() const { return m_showHead; }
    bool IsShowHead() const { return m_showHead; }
    void SetFreezed(bool freezed);
    // Only when both cells are.
    bool IsFreezed() const;

protected:
    void TransformBy(const AcGeMatrix3d& matrix);
    PartStyle GetPartStyleInfo() const;
    // The height of the record is not applied.
    void SetPartStyleInfo(const PartStyle& style);

private:
    bool m_showHead = false;
    bool m_showPart = true;
    double m_headWorkDistance = 0.0;
    AcGeVector2d m_dirX;
    AcGeVector2d m_dirY;
    CHeadCell m_headCell;
    CWorkingCell m_workingCell;
    std::vector<CDataKeys> m_dataKeys;
};
