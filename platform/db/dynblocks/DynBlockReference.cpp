/*
 * Finds the dynamic definition behind a block reference, lists its properties with their current
 * values, and changes one value at a time. A reference shows either the definition itself or an
 * anonymous copy, whose link leads back to the definition. getBlockProperties fills items that
 * carry the reference's id, the property's definition and its value. setValue on an item opens the
 * reference again by that id, stores the full list of values and then has the shown copy rebuilt
 * from it. Items are snapshots: a change made through one does not show in others already handed
 * out.
 */
#include "platform/db/dynblocks/DynBlockReference.h"

#include <algorithm>

#include "platform/db/dynblocks/DynBlockCopy.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"

namespace {

// The dynamic definition a block stands for: itself, or the source of an anonymous copy.
AcDbObjectId DynamicDefinitionOf(AcDbObjectId blockId) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    // A block with properties of its own stands for itself, so the link is followed only for a
    // block without them.
    if (platform::db::HasDynamicProperties(*block)) return blockId;
    const AcDbObjectId source = platform::db::DynamicSourceOf(*block);
    // The link alone is not enough: the source must still open and still have dynamic properties,
    // otherwise the reference counts as not dynamic.
    return AcDbDynBlockReference::isDynamicBlock(source) ? source : AcDbObjectId::kNull;
}

}  // namespace

Acad::ErrorStatus AcDbDynBlockReferenceProperty::setValue(const AcDbEvalVariant& value) {
    if (m_definition.readOnly) return Acad::eIsWriteProtected;
    AcDbEvalVariant typed;
    // Converting comes before the search, so the allowed values are compared with a value of their
    // own type.
    if (!platform::db::ConvertVariant(value, propertyType(), typed)) return Acad::eInvalidInput;
    const auto& allowed = m_definition.allowedValues;
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), typed) == allowed.end())
        return Acad::eInvalidInput;

    // Opened only after the value has passed the checks, so a refused value leaves the reference
    // untouched. It stays open through both calls below, which need it for write.
    AcDbObjectPointer<AcDbBlockReference> reference(m_reference, AcDb::kForWrite);
    if (reference.openStatus() != Acad::eOk) return reference.openStatus();
    // The old values are kept beside the new ones because ShowValues moves the attributes from
    // where the old values placed them.
    const std::vector<platform::db::PropertyValue> before =
        platform::db::ReadPropertyValues(*reference);
    std::vector<platform::db::PropertyValue> values = before;
    const auto kept = std::find_if(values.begin(), values.end(),
                                   [&](const auto& v) { return v.name == m_definition.name; });
    // Only values that were set are stored. With A = 1 stored, setting B to 2 gives A = 1, B = 2,
    // and setting A to 3 then changes the first entry in place.
    if (kept != values.end())
        kept->value = typed;
    else
        values.push_back({m_definition.name, typed});
    Acad::ErrorStatus es = platform::db::WritePropertyValues(*reference, values);
    if (es == Acad::eOk) es = platform::db::ShowValues(*reference, m_dynamicBlock, values, before);
    // The item takes the new value only when both storing and showing succeeded.
    if (es == Acad::eOk) m_value = typed;
    return es;
}

Acad::ErrorStatus AcDbDynBlockReferenceProperty::getAllowedValues(
    AcDbEvalVariantArray& values) const {
    values.setLogicalLength(0);
    for (const AcDbEvalVariant& value : m_definition.allowedValues) values.append(value);
    return Acad::eOk;
}

bool AcDbDynBlockReference::isDynamicBlock(AcDbObjectId blockTableRecordId) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockTableRecordId, AcDb::kForRead);
    return block.openStatus() == Acad::eOk && platform::db::HasDynamicProperties(*block);
}

bool AcDbDynBlockReference::isDynamicBlock() const { return !dynamicBlockTableRecord().isNull(); }

AcDbObjectId AcDbDynBlockReference::dynamicBlockTableRecord() const {
    AcDbObjectPointer<AcDbBlockReference> reference(m_reference, AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    return DynamicDefinitionOf(reference->blockTableRecord());
}

AcDbObjectId AcDbDynBlockReference::anonymousBlockTableRecord() const {
    AcDbObjectPointer<AcDbBlockReference> reference(m_reference, AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    const AcDbObjectId shown = reference->blockTableRecord();
    const AcDbObjectId definition = DynamicDefinitionOf(shown);
    // A definition shown directly is its own dynamic definition, so the two ids are equal and the
    // result is null.
    return !definition.isNull() && definition != shown ? shown : AcDbObjectId::kNull;
}

void AcDbDynBlockReference::getBlockProperties(
    AcDbDynBlockReferencePropertyArray& properties) const {
    // Emptied before anything can fail, so an early return leaves the caller an empty array and
    // not its old contents.
    properties.setLogicalLength(0);
    const AcDbObjectId definitionId = dynamicBlockTableRecord();
    if (definitionId.isNull()) return;
    std::vector<platform::db::PropertyValue> values;
    {
        // The inner scope closes the reference as soon as its values are read, before the
        // definition is opened.
        AcDbObjectPointer<AcDbBlockReference> reference(m_reference, AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk) return;
        values = platform::db::ReadPropertyValues(*reference);
    }
    AcDbObjectPointer<AcDbBlockTableRecord> definition(definitionId, AcDb::kForRead);
    if (definition.openStatus() != Acad::eOk) return;
    for (const auto& property : platform::db::GetDynamicProperties(*definition)) {
        AcDbDynBlockReferenceProperty item;
        item.m_reference = m_reference;
        item.m_dynamicBlock = definitionId;
        item.m_definition = property;
        item.m_value = property.defaultValue;
        for (const auto& value : values) {
            // A stored value counts only when its type still matches the property's; after the
            // definition changed from a real to a text property, the item shows the new default.
            // Stored values that match no property are passed over.
            if (value.name == property.name && value.value.restype == property.defaultValue.restype)
                item.m_value = value.value;
        }
        properties.append(item);
    }
}
