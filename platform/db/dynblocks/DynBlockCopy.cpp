/*
 * Gives a block reference its own anonymous copy of a dynamic block definition, with the entities
 * moved as the property values say. ShowValues finds or makes the copy, refills it from the
 * definition and then moves the reference's attributes, which stand outside the copy. The copy
 * remembers its definition through SetDynamicSource, and that link lets a later call use it again.
 * The values themselves are kept apart, in an extension record of the reference, by
 * ReadPropertyValues and WritePropertyValues; ShowValues does not store them.
 */
#include "platform/db/dynblocks/DynBlockCopy.h"

#include <algorithm>
#include <string_view>

#include "platform/db/database/Database.h"
#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/ExtensionRecord.h"

namespace platform::db {

namespace {

constexpr const ACHAR* kValuesKey = L"KEST_DYNAMIC_VALUES";
constexpr int kNameCode = 1;

// A value counts only when both name and type match; otherwise the default stands in, which gives
// no offset. The result refers into one of the arguments, so both must outlive it.
const AcDbEvalVariant& ValueOf(const DynamicPropertyDefinition& property,
                               const std::vector<PropertyValue>& values) {
    const auto found = std::find_if(values.begin(), values.end(), [&](const PropertyValue& v) {
        return v.name == property.name && v.value.restype == property.defaultValue.restype;
    });
    return found != values.end() ? found->value : property.defaultValue;
}

// How far the value moves the property's entities from where the definition has them.
AcGeVector3d Offset(const DynamicPropertyDefinition& property, const AcDbEvalVariant& value) {
    const ads_real* now = value.resval.rpoint;
    const ads_real* base = property.defaultValue.resval.rpoint;
    switch (value.restype) {
        case RTREAL:
            // With a default of 5, a value of 8 and direction (1, 0, 0) the move is (3, 0, 0). The
            // direction is used at its own length, so a longer one makes a longer move.
            return property.direction * (value.resval.rreal - property.defaultValue.resval.rreal);
        case RTPOINT:
            return AcGeVector3d(now[0] - base[0], now[1] - base[1], 0);
        case RT3DPOINT:
            return AcGeVector3d(now[0] - base[0], now[1] - base[1], now[2] - base[2]);
        default:
            return {};
    }
}

// Offsets add up when several properties move the same entity: (3, 0, 0) and (0, 2, 0) give (3, 2,
// 0). An entity that no property lists stays in place.
AcGeVector3d MoveOf(AcDbObjectId entity, const std::vector<DynamicPropertyDefinition>& properties,
                    const std::vector<PropertyValue>& values) {
    AcGeVector3d move;
    for (const DynamicPropertyDefinition& property : properties) {
        const auto& moved = property.movedEntities;
        if (std::find(moved.begin(), moved.end(), entity) != moved.end())
            move += Offset(property, ValueOf(property, values));
    }
    return move;
}

bool IsShownByOthers(const AcDbBlockTableRecord& copy, AcDbObjectId reference) {
    AcDbObjectIdArray ids;
    // When the references cannot be read the copy is taken as shared, so a new one is made instead
    // of changing what another reference may show.
    if (copy.getBlockReferenceIds(ids) != Acad::eOk) return true;
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i] != reference) return true;
    }
    return false;
}

// The anonymous copy of the definition that shows only this reference, made when there is
// none.
Acad::ErrorStatus OwnCopy(AcDbBlockReference& reference, const AcDbBlockTableRecord& definition,
                          AcDbObjectId& copyId) {
    {
        AcDbObjectPointer<AcDbBlockTableRecord> shown(reference.blockTableRecord(), AcDb::kForRead);
        if (shown.openStatus() == Acad::eOk && DynamicSourceOf(*shown) == definition.objectId() &&
            !IsShownByOthers(*shown, reference.objectId())) {
            copyId = shown->objectId();
            return Acad::eOk;
        }
    }
    AcDbObjectPointer<AcDbBlockTable> table(reference.database()->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    auto* copy = new AcDbBlockTableRecord;
    // The block table completes "*U" to a unique anonymous name when the record is added.
    copy->setName(L"*U");
    copy->setOrigin(definition.origin());
    if (const Acad::ErrorStatus es = table->add(copyId, copy); es != Acad::eOk) {
        delete copy;
        return es;
    }
    Acad::ErrorStatus es = SetDynamicSource(*copy, definition.objectId());
    copy->close();
    // The reference is turned to the copy only once the source is recorded; without that link the
    // next call would not know the copy as its own and would make another.
    if (es == Acad::eOk) es = reference.setBlockTableRecord(copyId);
    return es;
}

// Everything is cloned afresh from the definition, so moves do not pile up. With a default of 5,
// going from 8 to 10 puts an entity 5 from its defined place, not 3 + 5. Entities that cannot be
// opened or cloned are passed over.
Acad::ErrorStatus Refill(AcDbBlockTableRecord& copy, const AcDbBlockTableRecord& definition,
                         const std::vector<PropertyValue>& values) {
    for (const AcDbObjectId& id : copy.entityIds()) {
        AcDbEntityPointer old(id, AcDb::kForWrite);
        if (old.openStatus() == Acad::eOk) old->erase();
    }
    const std::vector<DynamicPropertyDefinition> properties = GetDynamicProperties(definition);
    for (const AcDbObjectId& id : definition.entityIds()) {
        AcDbEntityPointer source(id, AcDb::kForRead);
        if (source.openStatus() != Acad::eOk) continue;
        AcDbEntity* entity = AcDbEntity::cast(source->clone());
        if (entity == nullptr) continue;
        // The lookup uses the id in the definition, since the properties list those ids and not
        // the clones'.
        const AcGeVector3d move = MoveOf(id, properties, values);
        if (!move.isZeroLength()) {
            AcGeMatrix3d shift;
            shift.setToTranslation(move);
            entity->transformBy(shift);
        }
        if (const Acad::ErrorStatus es = copy.appendAcDbEntity(entity); es != Acad::eOk) {
            // The block did not take the clone, so it is still owned here; after a successful
            // append it is only closed.
            delete entity;
            return es;
        }
        entity->close();
    }
    return Acad::eOk;
}

// Whether the reference's attribute of that id carries the tag, read without a change.
bool HasTag(AcDbBlockReference& reference, AcDbObjectId attributeId, const ACHAR* tag) {
    AcDbAttribute* attribute = nullptr;
    if (reference.openAttribute(attribute, attributeId, AcDb::kForRead) != Acad::eOk) return false;
    AcDbObjectPointer<AcDbAttribute> read;
    read.acquire(attribute);
    return std::wstring_view(read->tagConst()) == tag;
}

// The reference's attributes follow their definitions as the values move them, from where the
// values before had them.
Acad::ErrorStatus MoveAttributes(AcDbBlockReference& reference,
                                 const AcDbBlockTableRecord& definition,
                                 const std::vector<PropertyValue>& values,
                                 const std::vector<PropertyValue>& before) {
    const std::vector<DynamicPropertyDefinition> properties = GetDynamicProperties(definition);
    const AcGeMatrix3d toWorld = reference.blockTransform();
    for (const AcDbObjectId& id : definition.entityIds()) {
        // Attributes are moved where they stand, not rebuilt, so only the difference counts: with
        // a default of 5, going from 8 to 10 gives 5 - 3 = 2.
        const AcGeVector3d move = MoveOf(id, properties, values) - MoveOf(id, properties, before);
        if (move.isZeroLength()) continue;
        // Opening the entity as an attribute definition also sorts out all other entities, which
        // have no attribute to move.
        AcDbObjectPointer<AcDbAttributeDefinition> tagged(id, AcDb::kForRead);
        if (tagged.openStatus() != Acad::eOk) continue;
        AcGeMatrix3d shift;
        // The move is a vector, so the reference's rotation and scale apply but its position does
        // not: at scale 2, (2, 0, 0) becomes (4, 0, 0).
        shift.setToTranslation(toWorld * move);
        for (const AcDbObjectId& attributeId : reference.attributeIds()) {
            // Only the attribute of the tag is opened for write: an open for write is a change.
            if (!HasTag(reference, attributeId, tagged->tagConst())) continue;
            AcDbAttribute* attribute = nullptr;
            if (const Acad::ErrorStatus es =
                    reference.openAttribute(attribute, attributeId, AcDb::kForWrite);
                es != Acad::eOk)
                return es;
            AcDbObjectPointer<AcDbAttribute> written;
            written.acquire(attribute);
            if (const Acad::ErrorStatus es = written->transformBy(shift); es != Acad::eOk)
                return es;
        }
    }
    return Acad::eOk;
}

}  // namespace

// Without a record the result is empty, and ValueOf then falls back to the defaults. The loop
// stops one group early because a name needs a value after it; a pair whose value cannot be
// converted is left out.
std::vector<PropertyValue> ReadPropertyValues(const AcDbBlockReference& reference) {
    std::vector<GroupValue> groups;
    std::vector<PropertyValue> values;
    if (ReadExtensionRecord(reference, kValuesKey, groups) != Acad::eOk) return values;
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].code != kNameCode) continue;
        PropertyValue value{std::get<std::wstring>(groups[i].value), {}};
        if (GroupToVariant(groups[i + 1], value.value)) values.push_back(std::move(value));
    }
    return values;
}

Acad::ErrorStatus WritePropertyValues(AcDbBlockReference& reference,
                                      const std::vector<PropertyValue>& values) {
    std::vector<GroupValue> groups;
    for (const PropertyValue& value : values) {
        GroupValue group;
        // The record is written only after the loop, so one value without a group form leaves the
        // stored values as they were.
        if (!VariantToGroup(value.value, group)) return Acad::eInvalidInput;
        groups.push_back({kNameCode, value.name});
        groups.push_back(std::move(group));
    }
    return WriteExtensionRecord(reference, kValuesKey, groups);
}

// `before` must be the values the attributes now stand by, or they end up displaced. The reference
// has to be open for write and in a database, since it may be turned to a new copy. OwnCopy closes
// the copy before returning its id, which lets it be opened for write here.
Acad::ErrorStatus ShowValues(AcDbBlockReference& reference, AcDbObjectId definitionId,
                             const std::vector<PropertyValue>& values,
                             const std::vector<PropertyValue>& before) {
    if (!reference.isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (reference.database() == nullptr) return Acad::eNotInDatabase;
    AcDbObjectPointer<AcDbBlockTableRecord> definition(definitionId, AcDb::kForRead);
    if (definition.openStatus() != Acad::eOk) return definition.openStatus();
    AcDbObjectId copyId;
    if (const Acad::ErrorStatus es = OwnCopy(reference, *definition, copyId); es != Acad::eOk)
        return es;
    AcDbObjectPointer<AcDbBlockTableRecord> copy(copyId, AcDb::kForWrite);
    if (copy.openStatus() != Acad::eOk) return copy.openStatus();
    if (const Acad::ErrorStatus es = Refill(*copy, *definition, values); es != Acad::eOk) return es;
    return MoveAttributes(reference, *definition, values, before);
}

}  // namespace platform::db
