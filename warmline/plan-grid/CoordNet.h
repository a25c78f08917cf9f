#pragma once
// The coordinate grid drawn in the plan: lines of constant Y (rows) and of constant X
// (columns) at every step over the frame and one step more, sticking out by the indent, with
// the coordinate written at both ends. Plain polylines and texts, found again by their mark.

#include "options/records/PolyOptItem.h"
#include "options/records/TextOptItem.h"
#include "warmline/coords/CoordSystem.h"

namespace wl::plan {

// The mark of the grid's entities.
inline constexpr const wchar_t* kCoordNetApplication = L"COORDINATE_NET";

class CCoordNet {
public:
    // Takes the UCS rotation of this moment: the grid is drawn turned by it.
    explicit CCoordNet(const CCoordSystem& record);

    // A scale or step that is not positive gives no grid at all.
    bool IsUsable() const;
    bool DrawRows();
    bool DrawColumns();
    // Between two grid points (metres).
    bool DrawLine(const AcGePoint2d& from, const AcGePoint2d& to);
    // Moves the origin to the nearest multiples of the step toward zero, where the lines stay.
    bool SnapToStep();
    bool EraseAll();
    // Erases, then draws rows and columns; nothing when the record is not usable.
    bool Redraw();

    CString FormatRowLabel(const AcGePoint2d& point) const;
    CString FormatColumnLabel(const AcGePoint2d& point) const;
    // The label options with the height for the drawing's scale.
    CTextOptItem GetTextOptions() const;
    CPolyOptItem GetLineOptions() const;

    const CCoordSystem& GetRecord() const { return m_record; }
    CCoordSystem& GetRecord() { return m_record; }
    double GetUcsRotation() const { return m_rotation; }

private:
    // Rows run along X (across = Y), columns along Y.
    bool DrawLines(bool rows);
    bool DrawLabel(const AcGePoint2d& at, const CString& text, const CTextOptItem& options);
    // The UCS point of a grid point.
    AcGePoint3d ToUcs(const AcGePoint2d& point) const;

    CCoordSystem m_record;
    double m_rotation;
};

}  // namespace wl::plan
