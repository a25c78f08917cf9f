#pragma once
// The section mark: the number of a section as a text beside two thick shelves across the
// section line, each with an arrow that shows the direction of view.

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Text.h"
#include "platform/ge/Point2d.h"

// The sizes of the mark, in drawing units but the arrow's opening angle in degrees.
struct KestSectionSizes {
    double arrowLength = 2.5;
    double arrowAngle = 18.0;
    double arrowEndLength = 2.5;
    double arrowEndWidth = 0.18;
    double shelfLength = 5.0;
    double shelfDistance = 6.0;
    double shelfWidth = 0.25;
    double arrowOffset = 1.5;
};

class KestSection : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(KestSection);

    KestSection();
    // The rotation in radians turns the mark: the arrows point along it, the shelves stand
    // across it. A null style leaves the drawing's current one.
    KestSection(const CString& number, const AcGePoint2d& base, double rotation, double arrowLength,
                double arrowAngle, double arrowEndLength, double arrowEndWidth, double shelfLength,
                double shelfDistance, double shelfWidth, double arrowOffset, double textHeight,
                AcDbObjectId textStyle);

    AcGePoint2d GetBasePoint() const;
    Acad::ErrorStatus SetBasePoint(const AcGePoint2d& base);
    CString GetSectionNumber() const;
    Acad::ErrorStatus SetSectionNumber(const CString& number);
    // Turns the whole mark, not the text alone.
    Acad::ErrorStatus setRotation(double rotation);
    // The number keeps its distance of half a height from the shelf.
    Acad::ErrorStatus setHeight(double height);
    // The inner ends of the two shelves; only their distances from the base point across
    // the mark count, so they follow the mark when it moves or turns.
    Acad::ErrorStatus SetInsideShelfPnt(const AcGePoint2d& first, const AcGePoint2d& second);
    void GetInsideShelfPnt(AcGePoint2d& first, AcGePoint2d& second) const;
    // The arrows' direction: from the start of an arrow to its tip.
    AcGeVector2d GetDirect() const;
    const KestSectionSizes& GetSizes() const { return m_sizes; }
    Acad::ErrorStatus SetSizes(const KestSectionSizes& sizes);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;

private:
    AcGeVector2d Along() const;
    AcGeVector2d Across() const;
    // The text stands at the outer end of the first shelf.
    void PlaceText();

    AcGePoint2d m_base;
    KestSectionSizes m_sizes;
    // The inner ends of the shelves as distances from the base point across the mark.
    double m_firstInside = 3.0;
    double m_secondInside = -3.0;
};
