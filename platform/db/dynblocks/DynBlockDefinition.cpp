/*
 * Turns the dynamic properties of a block definition into a flat list of coded groups and back,
 * and keeps that list in an extension record of the block. Writing checks each property and builds
 * the whole list before the record is touched, so refused input leaves what was stored. Reading
 * walks the groups in order: a name opens a property and the groups after it fill that property
 * in. Moved entities are held as positions in the block's list of unerased entities, which writing
 * and reading build with the same helper. A second record, on an anonymous copy, holds the id of
 * its definition.
 */
#include "platform/db/dynblocks/DynBlockDefinition.h"

#include <algorithm>
#include <set>

#include "platform/db/tables/ExtensionRecord.h"

namespace platform::db {

namespace {

// Both records are found by these keys alone, so a changed key would leave the records already
// written unfound.
constexpr const ACHAR* kPropertiesKey = L"KEST_DYNAMIC_PROPERTIES";
constexpr const ACHAR* kSourceKey = L"KEST_DYNAMIC_SOURCE";

// The layout of one property in the definition's xrecord.
constexpr int kNameCode = 1;
constexpr int kReadOnlyCode = 290;
constexpr int kAllowedCountCode = 92;
constexpr int kMovedCountCode = 93;
// Moved entities stand by their place among the block's entities, which copies into
// other drawings and files keep.
constexpr int kMovedEntityCode = 94;
constexpr int kDirectionCode = 14;
constexpr int kSourceCode = 340;

struct ValueCode {
    short type;
    int code;
};

// Each type and each code occurs once, so the table can be searched from either side. The codes
// must also stay apart from the layout codes above, because ParseProperties tests for a value code
// first and would take a clashing group for a value.
constexpr ValueCode kValueCodes[] = {{RTSTR, 300}, {RTREAL, 40},  {RTSHORT, 170},
                                     {RTLONG, 91}, {RTPOINT, 12}, {RT3DPOINT, 13}};

bool IsValueCode(int code) {
    return std::any_of(std::begin(kValueCodes), std::end(kValueCodes),
                       [code](const ValueCode& v) { return v.code == code; });
}

bool IsValid(const DynamicPropertyDefinition& property) {
    GroupValue group;
    if (property.name.empty() || !VariantToGroup(property.defaultValue, group)) return false;
    // Values of unlike types are refused here because the default's type is the only one the
    // property has; a setter converts to it before it looks through the allowed values.
    const auto sameType = [&](const AcDbEvalVariant& v) {
        return v.restype == property.defaultValue.restype;
    };
    if (!std::all_of(property.allowedValues.begin(), property.allowedValues.end(), sameType))
        return false;
    return property.allowedValues.empty() ||
           std::find(property.allowedValues.begin(), property.allowedValues.end(),
                     property.defaultValue) != property.allowedValues.end();
}

// Positions count only the entities that are not erased. With A, an erased B and C in the block, C
// stands at position 1.
std::vector<AcDbObjectId> LiveEntities(const AcDbBlockTableRecord& block) {
    std::vector<AcDbObjectId> live;
    for (const AcDbObjectId& id : block.entityIds()) {
        if (!id.isErased()) live.push_back(id);
    }
    return live;
}

// False when a moved entity is not one of the block's.
bool AppendProperty(const DynamicPropertyDefinition& property,
                    const std::vector<AcDbObjectId>& entities, std::vector<GroupValue>& groups) {
    GroupValue value;
    groups.push_back({kNameCode, property.name});
    groups.push_back({kReadOnlyCode, static_cast<Adesk::Int16>(property.readOnly ? 1 : 0)});
    // The result needs no check: IsValid has already converted the same value, and
    // SetDynamicProperties calls it first.
    VariantToGroup(property.defaultValue, value);
    groups.push_back(value);
    // Allowed values carry the same code as the default, so the count has to come before them. A
    // real default 2.0 with 1.0 and 2.0 allowed is written as 40: 2.0, 92: 2, 40: 1.0, 40: 2.0,
    // and the reader takes the first as the default and the next two as allowed.
    groups.push_back({kAllowedCountCode, static_cast<Adesk::Int32>(property.allowedValues.size())});
    for (const AcDbEvalVariant& allowed : property.allowedValues) {
        VariantToGroup(allowed, value);
        groups.push_back(value);
    }
    groups.push_back({kMovedCountCode, static_cast<Adesk::Int32>(property.movedEntities.size())});
    for (const AcDbObjectId& id : property.movedEntities) {
        const auto found = std::find(entities.begin(), entities.end(), id);
        // The groups are left half filled here; the caller drops the whole list and writes
        // nothing.
        if (found == entities.end()) return false;
        groups.push_back({kMovedEntityCode, static_cast<Adesk::Int32>(found - entities.begin())});
    }
    const AcGeVector3d& d = property.direction;
    // The direction travels as a point with the same three components, and ParseProperties makes a
    // vector of it again.
    groups.push_back({kDirectionCode, AcGePoint3d(d.x, d.y, d.z)});
    return true;
}

std::vector<DynamicPropertyDefinition> ParseProperties(const std::vector<GroupValue>& groups,
                                                       const std::vector<AcDbObjectId>& entities) {
    std::vector<DynamicPropertyDefinition> properties;
    int allowedToCome = 0;
    for (const GroupValue& group : groups) {
        if (group.code == kNameCode) {
            properties.emplace_back();
            // A name ends at its first null, as a result buffer's text does.
            properties.back().name = std::get<std::wstring>(group.value).c_str();
            // Starts the count afresh, so that a list shorter than its count in one property
            // cannot claim the default of the next.
            allowedToCome = 0;
            continue;
        }
        // Groups ahead of the first name belong to no property, and back() on an empty vector
        // would be undefined.
        if (properties.empty()) continue;
        DynamicPropertyDefinition& property = properties.back();
        AcDbEvalVariant value;
        if (IsValueCode(group.code) && GroupToVariant(group, value)) {
            if (allowedToCome > 0) {
                property.allowedValues.push_back(value);
                --allowedToCome;
            } else {
                property.defaultValue = value;
            }
        } else if (group.code == kReadOnlyCode) {
            property.readOnly = std::get<Adesk::Int16>(group.value) != 0;
        } else if (group.code == kAllowedCountCode) {
            allowedToCome = std::get<Adesk::Int32>(group.value);
        } else if (group.code == kMovedEntityCode) {
            const Adesk::Int32 index = std::get<Adesk::Int32>(group.value);
            // A position outside the block's present entities is passed over and the rest of the
            // property is kept; with three entities, 0 to 2 are taken.
            if (index >= 0 && index < static_cast<Adesk::Int32>(entities.size()))
                property.movedEntities.push_back(entities[index]);
        } else if (group.code == kDirectionCode) {
            const auto& p = std::get<AcGePoint3d>(group.value);
            property.direction = AcGeVector3d(p.x, p.y, p.z);
        }
    }
    return properties;
}

}  // namespace

bool VariantToGroup(const AcDbEvalVariant& value, GroupValue& group) {
    for (const ValueCode& v : kValueCodes) {
        if (v.type != value.restype) continue;
        if (!FromResBuf(value, group)) return false;
        // The type's own code from the table replaces whatever FromResBuf set, since the code is
        // what tells the type when the group is read back.
        group.code = v.code;
        return true;
    }
    return false;
}

bool GroupToVariant(const GroupValue& group, AcDbEvalVariant& value) {
    for (const ValueCode& v : kValueCodes) {
        if (v.code != group.code) continue;
        const ResBufChain node = ToResBuf(group);
        if (node == nullptr) return false;
        // The node carries the value's type only while the variant is made from it. The group code
        // is put back before the chain goes out of scope, so the node is released under the code
        // it was built with.
        node->restype = v.type;
        value = AcDbEvalVariant(node.get());
        node->restype = static_cast<short>(group.code);
        return true;
    }
    return false;
}

Acad::ErrorStatus SetDynamicProperties(AcDbBlockTableRecord& block,
                                       const std::vector<DynamicPropertyDefinition>& properties) {
    std::set<std::wstring> names;
    std::vector<GroupValue> groups;
    const std::vector<AcDbObjectId> entities = LiveEntities(block);
    for (const DynamicPropertyDefinition& property : properties) {
        // The order matters: AppendProperty relies on the checks of IsValid. The insert fails for
        // a name already seen, which refuses the whole call and not just the second property.
        if (!IsValid(property) || !names.insert(property.name).second ||
            !AppendProperty(property, entities, groups))
            return Acad::eInvalidInput;
    }
    return WriteExtensionRecord(block, kPropertiesKey, groups);
}

// Read where the record keeps them: a drawing's commands ask at every look at a reference.
std::vector<DynamicPropertyDefinition> GetDynamicProperties(const AcDbBlockTableRecord& block) {
    const std::vector<GroupValue>* groups = ExtensionRecordGroups(block, kPropertiesKey);
    if (groups == nullptr) return {};
    return ParseProperties(*groups, LiveEntities(block));
}

// Each name begins a property.
bool HasDynamicProperties(const AcDbBlockTableRecord& block) {
    const std::vector<GroupValue>* groups = ExtensionRecordGroups(block, kPropertiesKey);
    return groups != nullptr &&
           std::any_of(groups->begin(), groups->end(),
                       [](const GroupValue& group) { return group.code == kNameCode; });
}

AcDbObjectId DynamicSourceOf(const AcDbBlockTableRecord& block) {
    std::vector<GroupValue> groups;
    // The record is looked for only on anonymous blocks, so a named block never reports a source,
    // even if it holds such a record.
    if (!block.isAnonymous() || ReadExtensionRecord(block, kSourceKey, groups) != Acad::eOk)
        return AcDbObjectId::kNull;
    for (const GroupValue& group : groups) {
        if (group.code == kSourceCode) return std::get<AcDbObjectId>(group.value);
    }
    return AcDbObjectId::kNull;
}

Acad::ErrorStatus SetDynamicSource(AcDbBlockTableRecord& copy, AcDbObjectId definition) {
    return WriteExtensionRecord(copy, kSourceKey, {{kSourceCode, definition}});
}

}  // namespace platform::db
