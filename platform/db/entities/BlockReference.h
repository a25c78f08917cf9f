#pragma once
// A reference of a block: the block's entities placed by a position, a rotation about the
// normal and scale factors, with the attributes that the reference owns.

#include <memory>
#include <vector>

#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/entities/ObjectIterator.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/Subentities.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/ge/Scale.h"

class AcDbBlockReference : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbBlockReference);

public:
    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
    ~AcDbBlockReference() override;

    AcDbObjectId blockTableRecord() const { return m_block; }
    // The name of the block a file named that the drawing lacks, which the reference keeps
    // and writes back; empty while the reference names a block of the drawing.
    const std::wstring& missingBlockName() const;
    // The id must be a block table record.
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockId);
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGeScale3d scaleFactors() const { return m_scale; }
    // eInvalidInput for a zero factor.
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // From the block's coordinates to the world: the block's origin goes to the position.
    AcGeMatrix3d blockTransform() const;
    // eCannotScaleNonUniformly for a matrix that skews.
    Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& transform);

    // The reference must be open for write and the attribute new. In a database the
    // attribute joins it and stays open for write; otherwise the reference keeps it and
    // brings it along when it joins one.
    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
    Acad::ErrorStatus appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute);
    // A walk over the attributes that the caller deletes.
    AcDbObjectIterator* attributeIterator() const;
    // eInvalidInput for an id that is not one of the reference's attributes.
    Acad::ErrorStatus openAttribute(AcDbAttribute*& attribute, AcDbObjectId id, AcDb::OpenMode mode,
                                    bool openErasedOne = false);
    const std::vector<AcDbObjectId>& attributeIds() const { return m_attributes.ids(); }

    // The reference keeps copies of its attributes, outside any database.
    AcDbObject* clone() const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    platform::db::Subentities* subentities() override { return &m_attributes; }

protected:
    // Transformed copies of the block's entities. The attributes are not among them.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // The insertion point, then the attributes' positions.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // The attributes move with the reference.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    // The block's geometry without its attribute definitions, and the attributes.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    void ownedObjects(std::vector<AcDbObjectId>& owned) const override;

private:
    // The position, rotation, scale and normal of a transform; nothing changes on failure.
    Acad::ErrorStatus takeTransform(const AcGeMatrix3d& transform);
    AcGePoint3d blockOrigin() const;
    // Tells the database's reference index, when there is a database.
    void noteBlockChanged();

    AcDbObjectId m_block;
    std::wstring m_blockNameAsRead;
    AcGePoint3d m_position;
    platform::db::OcsPointAsRead m_positionAsRead;
    AcGeScale3d m_scale;
    double m_rotation = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    // The groups of a reference the layer does not interpret (the columns and rows of a
    // reference repeated in a grid, and the like).
    platform::db::KeptGroups m_kept;
    platform::db::Subentities m_attributes{AcDbAttribute::desc()};
};
