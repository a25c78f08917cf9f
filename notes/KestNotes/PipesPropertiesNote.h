#pragma once
// The note of the pipes' properties in a bundle: a pointer across the pipes, a leader to
// the note's base, and one label line per pipe at its offset along the pointer.

#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Entity.h"
#include "platform/ge/Point2d.h"

class CPipesPropertiesNote : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CPipesPropertiesNote);

    CPipesPropertiesNote() = default;
    // A null style leaves the drawing's current one.
    CPipesPropertiesNote(const AcGePoint2d& pointerStart, const AcGePoint2d& pointerEnd,
                         const AcGePoint2d& noteBase, AcDbObjectId textStyle);

    AcGePoint2d GetPointerStart() const { return m_pointerStart; }
    Acad::ErrorStatus SetPointerStart(const AcGePoint2d& point);
    AcGePoint2d GetPointerEnd() const { return m_pointerEnd; }
    Acad::ErrorStatus SetPointerEnd(const AcGePoint2d& point);
    AcGePoint2d GetNoteBase() const { return m_noteBase; }
    Acad::ErrorStatus SetNoteBase(const AcGePoint2d& point);
    AcDbObjectId GetTextStyle() const { return m_textStyle; }
    double GetTextHeight() const { return m_textHeight; }
    Acad::ErrorStatus SetTextHeight(double height);

    // One more label line, the offset measured from the note's base along the pointer.
    Acad::ErrorStatus AddLabel(double offset, const CString& text);
    const std::vector<std::pair<double, CString>>& GetLabels() const { return m_labels; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
    void subSetDatabaseDefaults(AcDbDatabase* database) override;
    void subCompleteDatabaseDefaults(AcDbDatabase* database) override;

private:
    // Along the pointer, from its start to its end.
    AcGeVector2d Direction() const;

    AcGePoint2d m_pointerStart;
    AcGePoint2d m_pointerEnd;
    AcGePoint2d m_noteBase;
    AcDbObjectId m_textStyle;
    double m_textHeight = 2.5;
    std::vector<std::pair<double, CString>> m_labels;
};
