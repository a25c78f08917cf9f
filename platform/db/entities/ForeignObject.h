#pragma once
// Objects and entities of kinds the layer does not know, read from a file: kept as the
// groups they came with and written back unchanged.

#include <memory>
#include <string>

#include "platform/db/entities/Entity.h"
#include "platform/db/entities/imp/Subentities.h"
#include "platform/db/filing/DxfPair.h"

namespace platform::db {

// The groups of an object of another kind, after its handle, owner and subclass of
// AcDbObject (or AcDbEntity) and before its extended data.
struct ForeignGroups {
    std::wstring dxfName;
    DxfPairs pairs;

    void write(AcDbDwgFiler* filer) const;
    void read(AcDbDwgFiler* filer);
};

class ForeignObject : public AcDbObject {
    ACRX_DECLARE_MEMBERS(ForeignObject);

public:
    ForeignObject() = default;

    const ForeignGroups& groups() const { return m_groups; }
    ForeignGroups& groups() { return m_groups; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    ForeignGroups m_groups;
};

// An entity whose group 66 says entities follow it (an old-style polyline of a kind the
// layer does not hold) keeps them as its members, so they are written back with their SEQEND.
class ForeignEntity : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(ForeignEntity);

public:
    ForeignEntity() = default;

    const ForeignGroups& groups() const { return m_groups; }
    ForeignGroups& groups() { return m_groups; }

    AcDbObject* clone() const override;
    platform::db::Subentities* subentities() override { return m_members.get(); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    void ownedObjects(std::vector<AcDbObjectId>& owned) const override;
    // Kinds whose points the layer knows move; the others say they cannot.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    // The box of those points and of the members' extents, where they bound the entity.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    bool announcesMembers() const;

    ForeignGroups m_groups;
    std::unique_ptr<platform::db::Subentities> m_members;
};

// Copies the groups up to the extended data, or writes them back. From `baseStart`, where the
// base classes began to read, the groups they passed over in their last subclass are kept too.
void TakeForeignGroups(AcDbDxfFiler* filer, ForeignGroups& groups, const DxfPair* baseStart);
void PutForeignGroups(AcDbDxfFiler* filer, const ForeignGroups& groups);

// The object's type as a file names it: a kind kept as read under its own name.
std::wstring DxfTypeName(const AcDbObject& object);
// The same without a copy, for each object written: the name the object or its class holds,
// or, for a class never registered, the name made into `made`.
const ACHAR* DxfTypeNameText(const AcDbObject& object, std::wstring& made);

}  // namespace platform::db
