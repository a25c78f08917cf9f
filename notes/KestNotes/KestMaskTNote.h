#pragma once
// The masked note: a multiline text laid out as a table over a shelf, with a leader from the
// annotated point (optionally through an extra point) to the shelf, an arrow at its start,
// a frame round the table and the text's background mask behind it.

#include "platform/base/strings/CString.h"
#include "platform/db/entities/MText.h"
#include "platform/ge/Point2d.h"

namespace kest::notes {
struct NoteLayout;
}

class KestMaskTNote : public AcDbMText {
public:
    ACRX_DECLARE_MEMBERS(KestMaskTNote);

    KestMaskTNote();
    // A null style leaves the drawing's current one; a negative shelf index becomes 1.
    KestMaskTNote(const CString& text, const AcGePoint2d& first, bool drawArrow, bool drawBorder,
                  AcDbObjectId textStyle, double textHeight, int shelfIndex);

    // Between the rows of the note's table in its contents.
    static CString RowSeparator();

    AcGePoint2d GetFirstPoint() const;
    Acad::ErrorStatus SetFirstPoint(const AcGePoint2d& point);
    AcGePoint2d GetMidPoint() const;
    // Moves the text location there too, at the note's elevation.
    Acad::ErrorStatus SetMidPoint(const AcGePoint2d& point);
    AcGePoint2d GetLastPoint() const;
    // Only the direction from the middle point counts: the shelf is as long as the table.
    Acad::ErrorStatus SetLastPoint(const AcGePoint2d& point);
    Acad::ErrorStatus SetAdditionalPnt(const AcGePoint2d& point, bool on);
    bool GetAdditionalPnt(AcGePoint2d& point) const;

    Acad::ErrorStatus SetDrawArrow(const bool& on);
    bool IsDrawArrow() const;
    Acad::ErrorStatus SetDrawBorder(const bool& on);
    bool IsDrawBorder() const;
    // A simple note has all its rows over one shelf; otherwise the rows from the shelf
    // index on hang below it.
    Acad::ErrorStatus SetSimpleNote(const bool& on);
    bool IsSimpleNote() const;
    // With automatic alignment the shelf turns to the side the middle point lies on.
    Acad::ErrorStatus SetAutoShelf(const bool& on);
    bool IsAutoShelf() const;
    Acad::ErrorStatus SetArrowLength(const double& length);
    double GetArrowLength() const;
    Acad::ErrorStatus SetShelfIndex(const int& index);
    int GetShelfIndex() const;

    int GetRowCount() const;
    int GetColCount() const;
    bool GetCellText(CString& text, const int& row, const int& col) const;
    // False for a negative row or column or one beyond the table; `replace` sets the cell,
    // otherwise a new row with the text in that column goes before the row.
    bool SetCellText(const CString& text, const int& row, const int& col, bool replace);
    // The table's width at the text height, and the least length of the shelf.
    double GetTableWidth() const;
    double GetMinTableWidth() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    // The unit direction of the shelf that automatic alignment gives.
    AcGeVector2d AutoShelfDirection() const;
    // The last point along the direction (the present one when it is null) at the table's
    // length.
    void PlaceLastPoint(AcGeVector2d direction);
    double Height() const;
    // Leader, arrow, shelf, frame, mask and cell texts as the note draws them.
    kest::notes::NoteLayout Layout() const;

    AcGePoint2d m_first;
    AcGePoint2d m_mid;
    AcGePoint2d m_last;
    AcGePoint2d m_additional;
    bool m_additionalOn = false;
    bool m_drawArrow = false;
    bool m_drawBorder = false;
    bool m_simpleNote = false;
    bool m_autoShelf = true;
    double m_arrowLength = 2.5;
    int m_shelfIndex = 1;
};
