#pragma once
// The dynamic properties of a block definition, kept in an xrecord of the definition's
// extension dictionary, and the link from an anonymous copy back to its definition.

#include <string>
#include <utility>
#include <vector>

#include "platform/db/objects/EvalVariant.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ge/Vector3d.h"

namespace platform::db {

struct DynamicPropertyDefinition {
    DynamicPropertyDefinition() = default;
    DynamicPropertyDefinition(std::wstring propertyName, AcDbEvalVariant propertyDefault)
        : name(std::move(propertyName)), defaultValue(std::move(propertyDefault)) {}

    std::wstring name;
    // Its type is the property's type.
    AcDbEvalVariant defaultValue;
    // Empty: any value of the type.
    std::vector<AcDbEvalVariant> allowedValues;
    bool readOnly = false;
    // Entities of the definition that the value moves: a point value by its offset from
    // the default, a real value by its difference from the default times the direction.
    std::vector<AcDbObjectId> movedEntities;
    AcGeVector3d direction;
};

// The record must be open for write and in a database. Refused (eInvalidInput): an empty
// name, a name given twice, a default of an unknown type, an allowed value of another type
// than the default, a default that is not among the allowed values, or a moved entity
// that is not one of the block's.
Acad::ErrorStatus SetDynamicProperties(AcDbBlockTableRecord& block,
                                       const std::vector<DynamicPropertyDefinition>& properties);
// Empty for a block that is not dynamic.
std::vector<DynamicPropertyDefinition> GetDynamicProperties(const AcDbBlockTableRecord& block);
bool HasDynamicProperties(const AcDbBlockTableRecord& block);

// The definition an anonymous copy was made from; null when the block is none.
AcDbObjectId DynamicSourceOf(const AcDbBlockTableRecord& block);
// The copy must be open for write.
Acad::ErrorStatus SetDynamicSource(AcDbBlockTableRecord& copy, AcDbObjectId definition);

// A property value as one xrecord group whose code tells its type, and back; false for a
// type or code of no property value.
bool VariantToGroup(const AcDbEvalVariant& value, GroupValue& group);
bool GroupToVariant(const GroupValue& group, AcDbEvalVariant& value);

}  // namespace platform::db
