#pragma once
// Entities: the objects that are drawn. Each lies on a layer and has a colour, a line type
// and scale, a line weight, a material, a visibility and a transparency; each can be
// transformed and knows its extents.

#include <vector>

#include "platform/db/data/Color.h"
#include "platform/db/entities/SubentPath.h"
#include "platform/db/ids/AcString.h"
#include "platform/db/objects/Object.h"
#include "platform/ge/Extents.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Plane.h"
#include "platform/ge/Point3d.h"

class AcGiWorldDraw;

using AcDbIntArray = AcArray<int>;

namespace platform::db {
class Subentities;
struct ShadowPiece;
struct EntityFields;
}  // namespace platform::db

class AcDbEntity : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbEntity);

public:
    // The block table record that owns the entity.
    AcDbObjectId blockId() const { return ownerId(); }

    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true);
    Adesk::UInt16 colorIndex() const { return m_color.colorIndex(); }
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents = true);
    AcCmTransparency transparency() const { return m_transparency; }
    Acad::ErrorStatus setTransparency(const AcCmTransparency& transparency,
                                      Adesk::Boolean doSubents = true);

    AcString layer() const;
    AcDbObjectId layerId() const { return m_layer; }
    // The layer must be in the entity's database (the working one for an entity not yet
    // in a database): eKeyNotFound for a name that is not, eWrongDatabase for an id of
    // another database, eInvalidLayer for a hidden layer unless allowed.
    Acad::ErrorStatus setLayer(const ACHAR* layerName, Adesk::Boolean doSubents = true,
                               bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true,
                               bool allowHiddenLayer = false);
    AcString linetype() const;
    AcDbObjectId linetypeId() const { return m_linetype; }
    Acad::ErrorStatus setLinetype(const ACHAR* linetypeName, Adesk::Boolean doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true);
    double linetypeScale() const { return m_linetypeScale; }
    Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true);
    AcDb::Visibility visibility() const { return m_visibility; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, Adesk::Boolean doSubents = true);
    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents = true);
    // A new entity's material is ByLayer. A name is looked up in the material dictionary of
    // the entity's database (the working one for an entity not yet in one): eKeyNotFound
    // when it has none of that name.
    AcString material() const;
    AcDbObjectId materialId() const;
    Acad::ErrorStatus setMaterial(const ACHAR* materialName, Adesk::Boolean doSubents = true);
    Acad::ErrorStatus setMaterial(AcDbObjectId materialId, Adesk::Boolean doSubents = true);

    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents = true);
    // The current layer, line type, colour, line weight and line-type scale of the
    // database (the entity's own, else the working one), and what the kind adds.
    void setDatabaseDefaults();
    void setDatabaseDefaults(AcDbDatabase* database);
    // What an entity joining a database lacks: a layer, a line type and what the kind
    // adds, from the database's current settings. What was set stays.
    void completeDatabaseDefaults(AcDbDatabase* database);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix);
    Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& matrix, AcDbEntity*& copy) const;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // Where the shadows of the two entities on the plane meet, as points of this entity.
    // Only the world XY plane is served (eNotImplementedYet otherwise), for kinds whose
    // shadow is segments and arcs; an extended operand runs its segments on as lines and its
    // arcs round as circles.
    Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                    const AcGePlane& projPlane, AcGePoint3dArray& points,
                                    Adesk::GsMarker thisGsMarker = 0,
                                    Adesk::GsMarker otherGsMarker = 0) const;
    // The same for entities that lie in level planes, seen from above.
    Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                    AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                    Adesk::GsMarker otherGsMarker = 0) const;

    // The simpler entities the entity breaks into, new and outside any database, which the
    // caller deletes; eNotApplicable for kinds that do not break up (lines, arcs, circles,
    // texts). Nothing is added on failure.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }
    // The points the entity is dragged by, in world coordinates, each with the snap mode
    // it offers. No kind fills the geometry ids.
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const {
        return subGetGripPoints(gripPoints, osnapModes, geomIds);
    }

    Acad::ErrorStatus highlight(const AcDbFullSubentPath& subId = kNullSubent,
                                bool highlightAll = false) const;
    Acad::ErrorStatus unhighlight(const AcDbFullSubentPath& subId = kNullSubent,
                                  bool highlightAll = false) const;
    bool isHighlighted() const { return m_highlighted; }

    // Draws the entity's own graphics into the drawing; false when it has none of its own
    // (the built-in kinds are shown by the session itself).
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) { return subWorldDraw(draw); }

    // The layer's own: the attributes or vertices that follow the entity in a file, or null.
    virtual platform::db::Subentities* subentities() { return nullptr; }
    const platform::db::Subentities* subentities() const {
        return const_cast<AcDbEntity*>(this)->subentities();
    }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcDbEntity() = default;

    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix);
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }
    virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
    // The entity on the world XY plane; eNotImplementedYet for kinds without such a shadow.
    virtual Acad::ErrorStatus subGetPlanShadow(
        std::vector<platform::db::ShadowPiece>& pieces) const;
    virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const;
    // eNotApplicable for kinds that have no grips.
    virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints,
                                               AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const;
    virtual void subSetDatabaseDefaults(AcDbDatabase* database);
    virtual void subCompleteDatabaseDefaults(AcDbDatabase* database);
    // An entity on a locked layer is not opened for write.
    Acad::ErrorStatus subCheckWritable() const override;

private:
    friend struct platform::db::EntityFields;

    AcCmColor m_color;
    AcDbObjectId m_layer;
    AcDbObjectId m_linetype;
    double m_linetypeScale = 1.0;
    AcDb::Visibility m_visibility = AcDb::kVisible;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
    // Null stands for ByLayer until the entity joins a database.
    AcDbObjectId m_material;
    AcCmTransparency m_transparency;
    mutable bool m_highlighted = false;
};
