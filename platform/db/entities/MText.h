#pragma once
// Multiline text: formatted contents at a location, with a height, a reference width for
// wrapping, an attachment point and a direction; its actual size comes from the font.

#include <array>
#include <string>

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

class AcDbMText : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbMText);

public:
    enum AttachmentPoint {
        kTopLeft = 1,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kMiddleCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight
    };

    AcDbMText() = default;

    AcGePoint3d location() const { return m_location; }
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    // The contents with their format codes; the caller releases it with acutDelString.
    ACHAR* contents() const;
    const ACHAR* contentsConst() const { return m_contents.c_str(); }
    Acad::ErrorStatus setContents(const ACHAR* contents);
    // The visible text, paragraphs separated by line feeds.
    std::wstring text() const;
    double textHeight() const { return m_height; }
    Acad::ErrorStatus setTextHeight(double height);
    // 0: no wrapping.
    double width() const { return m_width; }
    Acad::ErrorStatus setWidth(double width);
    AttachmentPoint attachment() const { return m_attachment; }
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d direction() const { return m_direction; }
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double lineSpacingFactor() const { return m_lineSpacing; }
    Acad::ErrorStatus setLineSpacingFactor(double factor);
    AcDbObjectId textStyle() const { return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId);

    // The mask behind the text: a fill of its own colour or of the drawing window's, over
    // the text's box widened by the scale factor (1 to 5) times the height less one.
    Acad::ErrorStatus setBackgroundFill(bool enable);
    bool backgroundFillOn() const { return m_backgroundFill; }
    Acad::ErrorStatus setBackgroundFillColor(const AcCmColor& color);
    Acad::ErrorStatus getBackgroundFillColor(AcCmColor& color) const;
    Acad::ErrorStatus setUseBackgroundColor(bool enable);
    bool useBackgroundColorOn() const { return m_useBackgroundColor; }
    Acad::ErrorStatus setBackgroundScaleFactor(double scale);
    Acad::ErrorStatus getBackgroundScaleFactor(double& scale) const;

    // The size of the laid-out text: the widest line, and from the cap height of the
    // first line to the baseline of the last.
    double actualWidth() const;
    double actualHeight() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // One text for each line as laid out; the location and the box's corners.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    void subSetDatabaseDefaults(AcDbDatabase* database) override;
    void subCompleteDatabaseDefaults(AcDbDatabase* database) override;

private:
    // Width and height of the laid-out text.
    void measure(double& width, double& height) const;
    // The box's upper left corner for the laid-out size: the attachment names the corner,
    // edge middle or centre at the location.
    AcGePoint3d topLeft(double width, double height) const;
    std::array<AcGePoint3d, 4> boxCorners(double width, double height) const;

    AcGePoint3d m_location;
    std::wstring m_contents;
    double m_height = 0.0;
    double m_width = 0.0;
    AttachmentPoint m_attachment = kTopLeft;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_lineSpacing = 1.0;
    AcDbObjectId m_style;
    bool m_backgroundFill = false;
    bool m_useBackgroundColor = false;
    AcCmColor m_backgroundColor;
    double m_backgroundScale = 1.5;
    platform::db::KeptGroups m_kept;
};
