#pragma once
// A hatch: the area inside boundary loops, filled solid or with a pattern of lines. The
// loops lie in the object coordinate system of the hatch's normal at its elevation; a loop
// is a polyline with bulges or a chain of edges (lines, arcs, elliptical arcs, splines).

#include <string>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/DxfPair.h"

namespace platform::db {

// One edge of a loop; which members count depends on the type.
struct HatchEdge {
    // 1 line, 2 circular arc, 3 elliptical arc, 4 spline.
    Adesk::Int16 type = 1;
    // The line's start, the arc's centre.
    AcGePoint2d point;
    // The line's end; the ellipse's major axis from its centre.
    AcGePoint2d second;
    // The arc's radius, the ellipse's ratio of minor to major axis.
    double size = 0.0;
    // Angles, or the ellipse's parameters, as the file has them: in degrees, and for a
    // clockwise edge measured the other way round.
    double startAngle = 0.0;
    double endAngle = 0.0;
    Adesk::Int16 counterClockwise = 1;
    Adesk::Int16 degree = 3;
    Adesk::Int16 rational = 0;
    Adesk::Int16 periodic = 0;
    std::vector<double> knots;
    std::vector<AcGePoint2d> controlPoints;
    std::vector<double> weights;
    std::vector<AcGePoint2d> fitPoints;
    AcGeVector2d startTangent;
    AcGeVector2d endTangent;
};

struct HatchVertex {
    AcGePoint2d point;
    double bulge = 0.0;
};

struct HatchLoop {
    // 1 external, 2 a polyline, 4 derived, 16 outermost.
    Adesk::Int32 flags = 0;
    Adesk::Int16 hasBulges = 0;
    Adesk::Int16 closed = 1;
    std::vector<HatchVertex> vertices;
    std::vector<HatchEdge> edges;
    std::vector<AcDbObjectId> sources;

    bool isPolyline() const { return (flags & 2) != 0; }
};

struct PatternLine {
    double angle = 0.0;
    double baseX = 0.0;
    double baseY = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    std::vector<double> dashes;
};

struct HatchFields {
    // Only the height counts: the elevation.
    AcGePoint3d elevationPoint;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    std::wstring patternName = L"SOLID";
    Adesk::Int16 solidFill = 1;
    Adesk::Int16 associative = 0;
    std::vector<HatchLoop> loops;
    Adesk::Int16 style = 0;
    Adesk::Int16 patternType = 1;
    // Whether the file gives the pattern's angle, scale and lines.
    bool hasPattern = false;
    double patternAngle = 0.0;
    double patternScale = 1.0;
    Adesk::Int16 patternDouble = 0;
    std::vector<PatternLine> patternLines;
    double pixelSize = 0.0;
    std::vector<AcGePoint2d> seeds;
};

}  // namespace platform::db

class AcDbHatch : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbHatch);

public:
    AcDbHatch() = default;

    bool isSolidFill() const { return m_fields.solidFill != 0; }
    const ACHAR* patternName() const { return m_fields.patternName.c_str(); }
    int numLoops() const { return static_cast<int>(m_fields.loops.size()); }
    const platform::db::HatchLoop& loopAt(int index) const;
    // A polyline loop's type (its flags), vertices and bulges; eInvalidIndex for no such loop,
    // eInvalidInput for a loop of edges.
    Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                AcGeDoubleArray& bulges) const;
    double elevation() const { return m_fields.elevationPoint.z; }
    AcGeVector3d normal() const { return m_fields.normal; }
    // eInvalidInput for a zero normal or a value that is not finite.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    Acad::ErrorStatus setElevation(double elevation);

    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
    HatchStyle hatchStyle() const { return static_cast<HatchStyle>(m_fields.style); }
    Acad::ErrorStatus setHatchStyle(HatchStyle style);

    enum HatchLoopType {
        kDefault = 0,
        kExternal = 1,
        kPolyline = 2,
        kDerived = 4,
        kOutermost = 16
    };
    // A closed loop of the vertices with a bulge for each (or none for straight sides), kept
    // as a polyline loop. eInvalidInput for fewer than two vertices, a bulge count that
    // does not match or a value that is not finite.
    Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                 const AcGeDoubleArray& bulges);
    // A loop round boundary entities of the hatch's database, which the loop keeps as its
    // sources: one polyline gives a polyline loop; lines, arcs, circles and ellipses give a
    // loop of edges, an ellipse an elliptical arc. The boundary must lie in a plane of the
    // hatch's normal Z. eInvalidInput for no ids, another kind of entity, a polyline among
    // others or another normal; an entity that cannot be opened gives its status.
    Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& boundaryIds);
    // eInvalidIndex for no such loop.
    Acad::ErrorStatus removeLoopAt(int loopIndex);
    bool associative() const { return m_fields.associative != 0; }
    Acad::ErrorStatus setAssociative(bool associative);
    // Lays the pattern's lines from its definition at the hatch's angle and scale when it
    // has none yet: a user-defined pattern is one family of lines a unit apart (crossed when
    // doubled), a predefined one comes from "acad.pat" and a custom one from "<name>.pat"
    // along the host's search path. eDegenerateGeometry without loops, eFileNotFound
    // without the file, eInvalidInput for a definition that is not there or lines without
    // spacing, eOutOfMemory when the loops' extents would take more lines than are laid
    // (counted across the extents' smaller side only when underestimating).
    Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
    int numPatternDefinitions() const { return static_cast<int>(m_fields.patternLines.size()); }
    // The pattern's lines as laid, in the hatch's plane.
    const std::vector<platform::db::PatternLine>& patternLines() const {
        return m_fields.patternLines;
    }

    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    HatchPatternType patternType() const {
        return static_cast<HatchPatternType>(m_fields.patternType);
    }
    // A pattern other than the one laid has no lines until its definition is known: the
    // layer reads no pattern files. "SOLID" fills.
    Acad::ErrorStatus setPattern(HatchPatternType type, const ACHAR* name);
    // The angle in radians. A new scale or angle scales or turns the laid lines about the
    // origin of the hatch's plane.
    double patternAngle() const;
    Acad::ErrorStatus setPatternAngle(double angle);
    double patternScale() const { return m_fields.patternScale; }
    Acad::ErrorStatus setPatternScale(double scale);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The loops' edges as lines and arcs; the centre of the extents.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // The loops, the seeds and the pattern's lines follow the transform; where it does not keep
    // circles, arcs become elliptical arcs and polyline loops with bulges loops of edges.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    // The hatch's own groups are at hand (not kept as groups it could not read in order).
    Acad::ErrorStatus assertPatternEditable();

    platform::db::HatchFields m_fields;
    // The groups after those the layer reads (gradient fills and the like).
    platform::db::DxfPairs m_trailing;
    // A hatch whose groups do not follow the format's order is kept as its groups and
    // written back so; it cannot be transformed.
    platform::db::DxfPairs m_unread;
};
