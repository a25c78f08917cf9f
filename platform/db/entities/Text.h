#pragma once
// Single-line text: a string at a position, with a height, rotation, width factor, slant,
// style and alignment.

#include <string>

#include "platform/db/entities/Entity.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

class AcDbText : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbText);

public:
    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const ACHAR* text,
             AcDbObjectId style = AcDbObjectId::kNull, double height = 0.0, double rotation = 0.0);

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d alignmentPoint() const { return m_alignment; }
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    bool isDefaultAlignment() const;
    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double height);
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    double widthFactor() const { return m_widthFactor; }
    Acad::ErrorStatus setWidthFactor(double factor);
    double oblique() const { return m_oblique; }
    Acad::ErrorStatus setOblique(double angle);
    double thickness() const { return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcDbObjectId textStyle() const { return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId);
    // A copy that the caller releases with acutDelString.
    ACHAR* textString() const;
    const ACHAR* textStringConst() const { return m_text.c_str(); }
    Acad::ErrorStatus setTextString(const ACHAR* text);
    AcDb::TextHorzMode horizontalMode() const { return m_horizontal; }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const { return m_vertical; }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
    bool isMirroredInX() const { return (m_generation & 2) != 0; }
    Acad::ErrorStatus mirrorInX(bool mirrored);
    bool isMirroredInY() const { return (m_generation & 4) != 0; }
    Acad::ErrorStatus mirrorInY(bool mirrored);
    // Derives the position from the alignment point for every alignment but the default.
    Acad::ErrorStatus adjustAlignment(const AcDbDatabase* database = nullptr);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The first text subclass alone: attributes keep the vertical mode in their own.
    Acad::ErrorStatus dxfOutTextSubclass(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus dxfInTextSubclass(AcDbDxfFiler* filer);
    // The vertical mode as a file gives it, without the open protocol.
    void takeVerticalMode(AcDb::TextVertMode mode) { m_vertical = mode; }
    // The position, and the alignment point unless the text is aligned left on its baseline.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    // The box of the glyphs' advances and ink, from the font's metrics.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // The current text style, and TEXTSIZE for a text without height.
    void subSetDatabaseDefaults(AcDbDatabase* database) override;
    void subCompleteDatabaseDefaults(AcDbDatabase* database) override;

private:
    Acad::ErrorStatus dxfInTextSubclasses(AcDbDxfFiler* filer, bool withVertical,
                                          bool keepTrailing);
    double measuredWidth() const;

    AcGePoint3d m_position;
    AcGePoint3d m_alignment;
    platform::db::OcsPointAsRead m_positionAsRead;
    platform::db::OcsPointAsRead m_alignmentAsRead;
    double m_height = 0.0;
    double m_rotation = 0.0;
    double m_widthFactor = 1.0;
    double m_oblique = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcDbObjectId m_style;
    std::wstring m_text;
    AcDb::TextHorzMode m_horizontal = AcDb::kTextLeft;
    AcDb::TextVertMode m_vertical = AcDb::kTextBase;
    Adesk::Int16 m_generation = 0;
    platform::db::KeptGroups m_kept;
};
