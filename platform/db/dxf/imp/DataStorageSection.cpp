#include "platform/db/dxf/imp/DataStorageSection.h"

#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

namespace {

constexpr int kOwnerCode = 320;

DataStorage::Groups GroupsOf(const DxfPair* first, const DxfPair* last) {
    DataStorage::Groups groups;
    for (const DxfPair* pair = first; pair < last; ++pair)
        groups.emplace_back(pair->code, pair->text);
    return groups;
}

const AcDbObject* LiveObject(const AcDbDatabase& database, AcDbHandle handle) {
    const auto& stubs = DatabaseAccess::stubs(database);
    const auto found = stubs.find(handle);
    if (found == stubs.end() || !found->second->hasObject() || found->second->isErased())
        return nullptr;
    return found->second->object();
}

}  // namespace

void KeepDataStorageHead(AcDbDatabase& database, const DxfPair* first, const DxfPair* last) {
    DatabaseAccess::dataStorage(database).head = GroupsOf(first, last);
}

void KeepDataStorageEntry(AcDbDatabase& database, const DxfPair* first, const DxfPair* last) {
    DataStorage::Entry entry{GroupsOf(first, last), {}};
    if (first < last && first->code == 0 && first->text == "ACDSRECORD")
        for (const DxfPair* pair = first + 1; pair < last; ++pair)
            if (pair->code == kOwnerCode && ParseDxfHandle(pair->text, entry.owner)) break;
    DatabaseAccess::dataStorage(database).entries.push_back(std::move(entry));
}

std::vector<const DataStorage::Entry*> LiveDataStorage(const AcDbDatabase& database) {
    std::vector<const DataStorage::Entry*> live;
    for (const DataStorage::Entry& entry : DatabaseAccess::dataStorage(database).entries)
        if (entry.owner.isNull() || LiveObject(database, entry.owner) != nullptr)
            live.push_back(&entry);
    return live;
}

std::vector<const AcDbObject*> ObjectsWithStoredData(const AcDbDatabase& database) {
    std::vector<const AcDbObject*> objects;
    for (const DataStorage::Entry* entry : LiveDataStorage(database))
        if (!entry->owner.isNull()) objects.push_back(LiveObject(database, entry->owner));
    return objects;
}

}  // namespace platform::db
