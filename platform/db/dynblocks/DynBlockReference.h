#pragma once
// Dynamic block references: a reference of a block whose definition has dynamic
// properties. The reference keeps its values in its extension dictionary; once a value is
// set it shows an anonymous copy of the definition of its own, rebuilt from the values.

#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/ids/AcString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/objects/EvalVariant.h"

class AcDbDynBlockReferenceProperty {
public:
    AcDbDynBlockReferenceProperty() = default;

    AcString propertyName() const { return m_definition.name; }
    AcDbEvalVariant value() const { return m_value; }
    // The value is taken in the property's type when it goes there without loss. Refused:
    // a read-only property (eIsWriteProtected), a value of another type or one not among
    // the allowed values (eInvalidInput); the reference must open for write.
    Acad::ErrorStatus setValue(const AcDbEvalVariant& value);
    bool readOnly() const { return m_definition.readOnly; }
    // The result-buffer type of the property's values.
    short propertyType() const { return m_definition.defaultValue.restype; }
    AcDbEvalVariant defaultValue() const { return m_definition.defaultValue; }
    // Empty when any value of the type is allowed.
    Acad::ErrorStatus getAllowedValues(AcDbEvalVariantArray& values) const;
    // The reference the property belongs to.
    AcDbObjectId blockId() const { return m_reference; }

private:
    friend class AcDbDynBlockReference;

    AcDbObjectId m_reference;
    AcDbObjectId m_dynamicBlock;
    platform::db::DynamicPropertyDefinition m_definition;
    AcDbEvalVariant m_value;
};

using AcDbDynBlockReferencePropertyArray = AcArray<AcDbDynBlockReferenceProperty>;

class AcDbDynBlockReference {
public:
    explicit AcDbDynBlockReference(AcDbObjectId blockReferenceId) : m_reference(blockReferenceId) {}

    // A block definition with dynamic properties.
    static bool isDynamicBlock(AcDbObjectId blockTableRecordId);
    // The reference shows a dynamic block or an anonymous copy of one.
    bool isDynamicBlock() const;
    AcDbObjectId blockId() const { return m_reference; }
    // The properties in the definition's order with the reference's current values;
    // empty for a reference that is not dynamic.
    void getBlockProperties(AcDbDynBlockReferencePropertyArray& properties) const;
    // The dynamic block definition, also when the reference shows an anonymous copy; null
    // for a reference that is not dynamic.
    AcDbObjectId dynamicBlockTableRecord() const;
    // The anonymous copy the reference shows; null while it shows the definition itself.
    AcDbObjectId anonymousBlockTableRecord() const;

private:
    AcDbObjectId m_reference;
};
