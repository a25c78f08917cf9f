#pragma once
// Objects and entities of kinds the layer does not know, read from a file: kept as the
// groups they came with and written back unchanged.

#include <string>

#include "platform/db/DxfPair.h"
#include "platform/db/Entity.h"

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

class ForeignEntity : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(ForeignEntity);

public:
    ForeignEntity() = default;

    const ForeignGroups& groups() const { return m_groups; }
    ForeignGroups& groups() { return m_groups; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    ForeignGroups m_groups;
};

// Copies the groups up to the extended data, or writes them back.
void TakeForeignGroups(AcDbDxfFiler* filer, ForeignGroups& groups);
void PutForeignGroups(AcDbDxfFiler* filer, const ForeignGroups& groups);

}  // namespace platform::db
