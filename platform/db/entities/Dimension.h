#pragma once
// Dimensions: the definition points of what is measured, the text and its position, and the
// block that draws the dimension. One class per kind; the kind decides which points the file
// holds and in which subclass. Points 10, 13, 14 and 15 are in world coordinates, the text
// position, the clone insertion point and point 16 in the dimension's object coordinates.

#include <functional>
#include <optional>
#include <string>

#include "platform/db/entities/Entity.h"
#include "platform/db/entities/imp/Tabled.h"

class AcDbBlockTableRecord;

namespace platform::db {

struct DimensionFields {
    Adesk::Int16 version = 0;
    std::wstring block;
    std::wstring dimensionStyle;
    AcGePoint3d definitionPoint;
    AcGePoint3d textPosition;
    // The kind in the low three bits, and 32 for a block of its own, 64 for an ordinate along x,
    // 128 for text the user moved.
    Adesk::Int16 flags = 0;
    Adesk::Int16 attachment = 5;
    Adesk::Int16 lineSpacingStyle = 0;
    double lineSpacingFactor = 0.0;
    double measurement = 0.0;
    std::wstring text;
    double textRotation = 0.0;
    double horizontalRotation = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGePoint3d cloneInsertion;
    AcGePoint3d point13;
    AcGePoint3d point14;
    AcGePoint3d point15;
    AcGePoint3d arcPoint;
    double rotation = 0.0;
    double oblique = 0.0;
    double leaderLength = 0.0;
};

// The kinds in the order of their numbers in the flags.
enum class DimensionKind {
    kRotated,
    kAligned,
    kTwoLineAngular,
    kDiametric,
    kRadial,
    kThreePointAngular,
    kOrdinate,
};

}  // namespace platform::db

class AcDbDimension : public platform::db::Tabled<AcDbEntity, platform::db::DimensionFields> {
    ACRX_DECLARE_MEMBERS(AcDbDimension);

public:
    platform::db::DimensionKind kind() const { return m_kind; }
    std::wstring dimBlockName() const { return m_fields.block; }
    AcGePoint3d textPosition() const;
    // Places the text there (world coordinates), as a user who moves it does.
    Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);
    // Radians from the dimension's own direction of text; 0 leaves the text as drawn.
    double textRotation() const { return m_fields.textRotation; }
    Acad::ErrorStatus setTextRotation(double rotation);
    const ACHAR* dimensionText() const { return m_fields.text.c_str(); }
    // An empty text measures.
    Acad::ErrorStatus setDimensionText(const ACHAR* text);
    AcGeVector3d normal() const { return m_fields.normal; }
    double horizontalRotation() const { return m_fields.horizontalRotation; }
    Acad::ErrorStatus setHorizontalRotation(double rotation);
    // The style record of the dimension's drawing by name; null when it has none.
    AcDbObjectId dimensionStyle() const;
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId styleId);
    // The linear scale factor: the dimension's own override, else its style's, else 1. The
    // override travels as the style-override list of the "ACAD" extended data.
    double dimlfac() const;
    Acad::ErrorStatus setDimlfac(double factor);
    // The overall scale of sizes and the text's place above the line (1) or on it (0), kept
    // in the same list.
    double dimscale() const;
    Acad::ErrorStatus setDimscale(double scale);
    int dimtad() const;
    Acad::ErrorStatus setDimtad(int place);

    // A copy placed in the drawing draws itself: its picture becomes a block of its own.
    Acad::ErrorStatus takeOwnPicture();
    // The block of the dimension's drawing that draws it from now on (a copy of its picture
    // brought from another drawing).
    Acad::ErrorStatus setDimBlockId(AcDbObjectId blockId);

    // A copy shares the picture block until it draws its own.
    AcDbObject* clone() const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    explicit AcDbDimension(platform::db::DimensionKind kind);

    // What the linear kinds share: two extension-line points and a point of the dimension
    // line. A null text measures; a null style is the working drawing's current one.
    void setLinearPoints(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                         AcDbObjectId dimStyle);
    AcGePoint3d xLine1Point() const { return m_fields.point13; }
    AcGePoint3d xLine2Point() const { return m_fields.point14; }
    AcGePoint3d dimLinePoint() const { return m_fields.definitionPoint; }
    // The distance measured, before the linear scale factor.
    double measurement() const { return m_fields.measurement; }
    // Draws a linear kind's picture anew as a block of its own: the extension lines, the
    // dimension line through the dimension-line point along `direction`, and the text (the
    // measurement in the style's height and decimals unless the dimension has its own). The
    // dimension must be in a drawing.
    Acad::ErrorStatus drawLinearPicture(const AcGeVector3d& direction);
    // A new anonymous block made the dimension's picture, its parts added by `draw`.
    Acad::ErrorStatus drawPicture(const std::function<void(AcDbBlockTableRecord&)>& draw);
    // The text of the value in the style's decimals and height, the units after it.
    struct PictureText {
        std::wstring text;
        double height;
    };
    PictureText pictureText(double value, const wchar_t* units) const;

    // The picture's parts, where the dimension is drawn.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // The definition points and the text's position.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // The picture's parts, which are drawn where the dimension is.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

    // The definition points follow any transform that keeps the plane; the dimension's own
    // block moves with it unless the dimension is a clone placed by its insertion point.
    // Where a stretched picture holds a part that cannot be stretched (an arc), the kinds that
    // draw their picture measure and draw it again; the others refuse with
    // eCannotScaleNonUniformly, nothing changed.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    // Measures the definition points again and draws the picture anew; eNotImplementedYet for
    // a kind that does not draw its picture.
    virtual Acad::ErrorStatus drawAgain();
    std::span<const platform::db::DxfSubclass<platform::db::DimensionFields>> dxfSubclasses()
        const override;

private:
    // The dimension's own overrides by the variables' codes; none when it has none.
    std::optional<double> realOverride(Adesk::Int16 code) const;
    std::optional<Adesk::Int16> integerOverride(Adesk::Int16 code) const;
    Acad::ErrorStatus setOverride(Adesk::Int16 code, double value);
    Acad::ErrorStatus setOverride(Adesk::Int16 code, Adesk::Int16 value);

    platform::db::DimensionKind m_kind;
    // Whether the picture block is one this dimension drew and no copy shares: then it can
    // go when the picture is drawn anew without asking the drawing who else draws with it.
    bool m_pictureOwned = false;
    mutable bool m_pictureLent = false;
};

// The kinds differ only in the data their tables describe.
#define KEST_DIMENSION_KIND(CLASS_NAME, KIND)                              \
    class CLASS_NAME : public AcDbDimension {                              \
        ACRX_DECLARE_MEMBERS(CLASS_NAME);                                  \
                                                                           \
    public:                                                                \
        CLASS_NAME() : AcDbDimension(platform::db::DimensionKind::KIND) {} \
    };

KEST_DIMENSION_KIND(AcDb2LineAngularDimension, kTwoLineAngular)
KEST_DIMENSION_KIND(AcDbDiametricDimension, kDiametric)
KEST_DIMENSION_KIND(AcDbRadialDimension, kRadial)
KEST_DIMENSION_KIND(AcDbOrdinateDimension, kOrdinate)

#undef KEST_DIMENSION_KIND

// Measures the distance between its two extension-line points.
class AcDbAlignedDimension : public AcDbDimension {
    ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);

public:
    AcDbAlignedDimension() : AcDbDimension(platform::db::DimensionKind::kAligned) {}
    // A null text measures; a null style is the working drawing's current one.
    AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);

    using AcDbDimension::dimLinePoint;
    using AcDbDimension::measurement;
    using AcDbDimension::xLine1Point;
    using AcDbDimension::xLine2Point;
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
    // The picture measures along the extension-line points.
    Acad::ErrorStatus recomputeDimensionBlock();

protected:
    Acad::ErrorStatus drawAgain() override;

private:
    void remeasure();
};

// Measures the angle at its centre between its two extension-line points, with its arc
// through the arc point. The angle is in radians.
class AcDb3PointAngularDimension : public AcDbDimension {
    ACRX_DECLARE_MEMBERS(AcDb3PointAngularDimension);

public:
    AcDb3PointAngularDimension() : AcDbDimension(platform::db::DimensionKind::kThreePointAngular) {}
    // A null text measures; a null style is the working drawing's current one.
    AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                               const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                               const ACHAR* dimText = nullptr,
                               AcDbObjectId dimStyle = AcDbObjectId::kNull);

    AcGePoint3d centerPoint() const { return m_fields.point15; }
    AcGePoint3d arcPoint() const { return m_fields.definitionPoint; }
    using AcDbDimension::measurement;
    using AcDbDimension::xLine1Point;
    using AcDbDimension::xLine2Point;
    // The picture: the arc from one extension line to the other through the arc point, and
    // the angle in degrees at the text position.
    Acad::ErrorStatus recomputeDimensionBlock();

protected:
    Acad::ErrorStatus drawAgain() override;

private:
    void remeasure();
};

// Measures the distance of its two extension-line points along its rotation.
class AcDbRotatedDimension : public AcDbDimension {
    ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);

public:
    AcDbRotatedDimension() : AcDbDimension(platform::db::DimensionKind::kRotated) {}
    // The rotation of the dimension line in radians, in the dimension's plane.
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                         const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                         const ACHAR* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);

    double rotation() const { return m_fields.rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    using AcDbDimension::dimLinePoint;
    using AcDbDimension::measurement;
    using AcDbDimension::xLine1Point;
    using AcDbDimension::xLine2Point;
    // The picture measures along the rotation.
    Acad::ErrorStatus recomputeDimensionBlock();

protected:
    Acad::ErrorStatus drawAgain() override;

private:
    void remeasure();
    AcGeVector3d direction() const;
};

namespace platform::db {

// The class of a dimension whose flags are these.
AcRxClass* DimensionClassOf(long long flags);

}  // namespace platform::db
