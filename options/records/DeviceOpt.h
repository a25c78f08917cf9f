#pragma once
// The drawing options of a device block: entity options that default to the block's own
// ("ByBlock"), a material, and whether they also reach the block's sub-entities.

#include "options/records/EntOptItem.h"

class CDeviceOpt : public CEntOptItem {
public:
    CDeviceOpt();

    // Line types are not loaded for "ByLayer"; with the sub-entity flag the attributes of a
    // block reference take the options too. The material is found by name when so flagged,
    // else it is the one of the id, else ByBlock.
    bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const override;
    // The entity fields, then the material when it is not the block's own; a text without
    // one keeps the material as it is.
    CString ToString() const override;
    void FromString(const CString& text) override;
    // Takes the entity's options; false without one.
    bool LoadByObject(AcDbEntity* entity);

    // The layer name of a record nobody has set.
    CString markerText = L"NOTUSED";
    CString materialName = L"ByBlock";
    bool materialByName = false;
    bool toSubEntities = false;
    AcDbObjectId materialId;

private:
    // Layer, colour, weight, line type, scale and material on one entity.
    bool ApplyTo(AcDbEntity* entity, AcDbObjectId layerId, AcDbDatabase* database) const;
};
