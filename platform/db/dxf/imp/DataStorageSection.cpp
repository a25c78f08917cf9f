/*
 * Keeps the groups of the data storage section in the database as they are read and builds the
 * section again for writing. The two Keep functions store the head and the entries, each record
 * with the handle of its owner. DataStorageGroups then puts out the head, the schemas, the records
 * whose owner is still live and at last the records of newly made objects. A record names its
 * schema by number, so the modeler schema must be found or added before the first new record is
 * built.
 */
#include "platform/db/dxf/imp/DataStorageSection.h"

#include <algorithm>

#include "platform/db/entities/imp/ModelerBinary.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

namespace {

constexpr int kOwnerCode = 320;
constexpr int kSizeCode = 94;
constexpr int kBinaryCode = 310;
constexpr const char* kModelerSchema = "AcDb3DSolid_ASM_Data";
// The binary data goes in groups 310 of this many bytes each, written as hex digits.
constexpr size_t kChunkBytes = 127;

// The schema of modeler data and the schemas of the properties it names, numbered from
// `first`: the data schema names them by their numbers.
DataStorage::Groups ModelerSchemas(int first) {
    const auto number = [first](int offset) { return std::to_string(first + offset); };
    // The properties the data section (the schema's second) has; the last two belong to the
    // identity.
    const char* const properties[] = {"AcDbDs::TreatedAsObjectData", "AcDbDs::Legacy",
                                      "AcDs:Indexable", "AcDbDs::HandleAttribute"};
    // With `first` 0 the data schema is 0 and the schemas of the properties are 1 to 4; with 3
    // they are 3 and 4 to 7. Both loops below must keep the order of `properties`, since group 90
    // of a property record is the number of that property's schema.
    DataStorage::Groups groups = {{0, "ACDSSCHEMA"}, {90, number(0)}, {1, kModelerSchema},
                                  {2, "AcDbDs::ID"}, {280, "10"},     {91, "8"},
                                  {2, "ASM_Data"},   {280, "15"},     {91, "0"}};
    for (int i = 0; i < 4; ++i) {
        const bool ofIdentity = i >= 2;
        const bool handle = i == 3;
        const DataStorage::Groups one = {{101, "ACDSRECORD"},
                                         ofIdentity
                                             ? DataStorage::Groups::value_type{1, "AcDbDs::ID"}
                                             : DataStorage::Groups::value_type{95, "1"},
                                         {90, number(i + 1)},
                                         {2, properties[i]},
                                         {280, handle ? "7" : "1"},
                                         {handle ? 282 : 291, "1"}};
        groups.insert(groups.end(), one.begin(), one.end());
    }
    const char* const schemas[] = {"AcDbDs::TreatedAsObjectDataSchema", "AcDbDs::LegacySchema",
                                   "AcDbDs::IndexedPropertySchema",
                                   "AcDbDs::HandleAttributeSchema"};
    for (int i = 0; i < 4; ++i) {
        const bool handle = i == 3;
        const DataStorage::Groups one = {{0, "ACDSSCHEMA"},         {90, number(i + 1)},
                                         {1, schemas[i]},           {2, properties[i]},
                                         {280, handle ? "7" : "1"}, {91, handle ? "1" : "0"}};
        groups.insert(groups.end(), one.begin(), one.end());
        if (handle) groups.emplace_back(284, "1");
    }
    return groups;
}

// The size of the bytes and the bytes as hex digits.
DataStorage::Groups BinaryGroups(const std::string& bytes) {
    // 300 bytes give the size 300 and three hex texts of 254, 254 and 92 digits. No bytes give the
    // size 0 and no group 310.
    DataStorage::Groups groups = {{kSizeCode, std::to_string(bytes.size())}};
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (size_t at = 0; at < bytes.size(); at += kChunkBytes) {
        std::string hex;
        for (size_t i = at; i < std::min(bytes.size(), at + kChunkBytes); ++i) {
            // A negative char would give a negative index into kDigits, hence the unsigned byte.
            const auto byte = static_cast<unsigned char>(bytes[i]);
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 0x0F];
        }
        groups.emplace_back(kBinaryCode, std::move(hex));
    }
    return groups;
}

// The owner goes in the group where KeepDataStorageEntry looks for it when the file is read again.
// `schema` is the number the modeler schema has in the section being written.
DataStorage::Groups ModelerRecord(const MadeModelerData& made, const std::string& schema) {
    DataStorage::Groups groups = {{0, "ACDSRECORD"},
                                  {90, schema},
                                  {2, "AcDbDs::ID"},
                                  {280, "10"},
                                  {kOwnerCode, DxfHandleText(made.owner)},
                                  {2, "ASM_Data"},
                                  {280, "15"}};
    const DataStorage::Groups data = BinaryGroups(made.bytes);
    groups.insert(groups.end(), data.begin(), data.end());
    return groups;
}

// The text of the first group decides; an entry without groups is no schema.
bool IsSchema(const DataStorage::Entry& entry) {
    return !entry.groups.empty() && entry.groups.front().second == "ACDSSCHEMA";
}

// The value of the entry's first group of the code; empty when it has none.
std::string ValueOf(const DataStorage::Entry& entry, int code) {
    for (const auto& [groupCode, text] : entry.groups)
        if (groupCode == code) return text;
    return {};
}

DataStorage::Groups GroupsOf(const DxfPair* first, const DxfPair* last) {
    DataStorage::Groups groups;
    for (const DxfPair* pair = first; pair < last; ++pair)
        groups.emplace_back(pair->code, pair->text);
    return groups;
}

// A handle in a record may name nothing, a stub without an object or an erased object; all three
// count as gone and give null.
const AcDbObject* LiveObject(const AcDbDatabase& database, AcDbHandle handle) {
    const auto& stubs = DatabaseAccess::stubs(database);
    const auto found = stubs.find(handle);
    if (found == stubs.end() || !found->second.hasObject() || found->second.isErased())
        return nullptr;
    return found->second.object();
}

// The groups of a record read, its data moved as its object has moved since.
DataStorage::Groups RecordToWrite(const AcDbDatabase& database, const DataStorage::Entry& entry) {
    // Each step gives nothing when the one before it did. A record without an owner, or one whose
    // move, bytes or moved data cannot be had, is therefore written just as it was read.
    const AcDbObject* owner = entry.owner.isNull() ? nullptr : LiveObject(database, entry.owner);
    const std::optional<AcGeMatrix3d> move =
        owner != nullptr ? StoredDataMoveOf(*owner) : std::nullopt;
    const std::optional<std::string> bytes =
        move ? StoredBytesOf(database, entry.owner) : std::nullopt;
    std::wstring why;
    const std::optional<std::string> moved =
        bytes ? MovedModelerBinary(*bytes, *move, why) : std::nullopt;
    if (!moved) return entry.groups;
    const auto isData = [](const auto& group) {
        return group.first == kSizeCode || group.first == kBinaryCode;
    };
    const auto first = std::find_if(entry.groups.begin(), entry.groups.end(), isData);
    // The base of the reverse search is one past the last data group. In the codes 320, 94, 310,
    // 310, 2 `first` stands at 94 and `last` at the 2, so the old size and chunks are replaced
    // together and the groups around them keep their places.
    const auto last = std::find_if(entry.groups.rbegin(), entry.groups.rend(), isData).base();
    DataStorage::Groups groups(entry.groups.begin(), first);
    const DataStorage::Groups data = BinaryGroups(*moved);
    groups.insert(groups.end(), data.begin(), data.end());
    groups.insert(groups.end(), last, entry.groups.end());
    return groups;
}

}  // namespace

void KeepDataStorageHead(AcDbDatabase& database, const DxfPair* first, const DxfPair* last) {
    DatabaseAccess::dataStorage(database).head = GroupsOf(first, last);
}

// Only a record is searched for an owner, and the first group 320 that parses as a handle is
// taken. A schema keeps a null owner, which LiveDataStorage reads as belonging to no object and so
// never leaves out.
void KeepDataStorageEntry(AcDbDatabase& database, const DxfPair* first, const DxfPair* last) {
    DataStorage::Entry entry{GroupsOf(first, last), {}};
    if (first < last && first->code == 0 && first->text == "ACDSRECORD")
        for (const DxfPair* pair = first + 1; pair < last; ++pair)
            if (pair->code == kOwnerCode && ParseDxfHandle(pair->text, entry.owner)) break;
    DatabaseAccess::dataStorage(database).add(std::move(entry));
}

// The pointers lead into the database's own storage and are not copies: use them before entries
// are added or removed.
std::vector<const DataStorage::Entry*> LiveDataStorage(const AcDbDatabase& database) {
    std::vector<const DataStorage::Entry*> live;
    for (const DataStorage::Entry& entry : DatabaseAccess::dataStorage(database).entries())
        if (entry.owner.isNull() || LiveObject(database, entry.owner) != nullptr)
            live.push_back(&entry);
    return live;
}

DataStorage::Groups DataStorageGroups(const AcDbDatabase& database,
                                      const std::vector<MadeModelerData>& made) {
    const DataStorage& kept = DatabaseAccess::dataStorage(database);
    if (kept.empty() && made.empty()) return {};
    DataStorage::Groups groups = kept.head;
    if (groups.empty()) groups = {{70, "2"}, {71, "2"}};
    const std::vector<const DataStorage::Entry*> live = LiveDataStorage(database);
    std::string schema;
    int schemas = 0;
    auto records = live.begin();
    // The loop stops at the first entry that is no schema, and the record loop further down goes
    // on from there. Schemas that have to be added thus land between the schemas read and the
    // records.
    for (; records != live.end() && IsSchema(**records); ++records, ++schemas) {
        groups.insert(groups.end(), (*records)->groups.begin(), (*records)->groups.end());
        if (ValueOf(**records, 1) == kModelerSchema) schema = ValueOf(**records, 90);
    }
    // Added schemas are numbered from the count of those just written: after three, the modeler
    // schema is 3 and its property schemas are 4 to 7. With nothing made no record would use them,
    // so none are added.
    if (schema.empty() && !made.empty()) {
        schema = std::to_string(schemas);
        const DataStorage::Groups added = ModelerSchemas(schemas);
        groups.insert(groups.end(), added.begin(), added.end());
    }
    for (; records != live.end(); ++records) {
        const DataStorage::Groups record = RecordToWrite(database, **records);
        groups.insert(groups.end(), record.begin(), record.end());
    }
    // By now `schema` is set, either from the schemas read or from those just added.
    for (const MadeModelerData& data : made) {
        const DataStorage::Groups record = ModelerRecord(data, schema);
        groups.insert(groups.end(), record.begin(), record.end());
    }
    return groups;
}

// LiveDataStorage has left out the records whose object is gone, so LiveObject gives no null here.
// An object that owns two records is listed twice.
std::vector<const AcDbObject*> ObjectsWithStoredData(const AcDbDatabase& database) {
    std::vector<const AcDbObject*> objects;
    for (const DataStorage::Entry* entry : LiveDataStorage(database))
        if (!entry->owner.isNull()) objects.push_back(LiveObject(database, entry->owner));
    return objects;
}

}  // namespace platform::db
