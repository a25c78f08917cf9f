#include "plinth/database/Groups.h"

#include <memory>

#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/Open.h"
#include "platform/db/tables/Dictionary.h"

namespace cmnGroupFuncs {

namespace {

constexpr auto kNotAGroup = static_cast<Acad::ErrorStatus>(21);
constexpr auto kNoReactors = static_cast<Acad::ErrorStatus>(291);
const wchar_t* const kDescription = L"sys_group";

AcDbDatabase* Resolve(AcDbDatabase* database) {
    return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

Acad::ErrorStatus OpenGroups(AcDbDatabase* database, AcDbDictionary*& groups, AcDb::OpenMode mode) {
    database = Resolve(database);
    if (database == nullptr) return Acad::eNoDatabase;
    return database->getGroupDictionary(groups, mode);
}

bool StartsWith(const CString& name, const CString& prefix) { return name.Find(prefix) == 0; }

// Walks the groups of the dictionary in order; false from `visit` or an entry that is not a
// group ends the walk, the latter with `notAGroup`.
template <class Visit>
Acad::ErrorStatus WalkGroups(AcDbDatabase* database, AcDb::OpenMode mode,
                             Acad::ErrorStatus notAGroup, Visit visit) {
    AcDbDictionary* groups = nullptr;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, AcDb::kForRead); es != Acad::eOk)
        return es;
    const std::unique_ptr<AcDbDictionaryIterator> it(groups->newIterator());
    Acad::ErrorStatus result = Acad::eOk;
    for (; !it->done(); it->next()) {
        AcDbObject* entry = nullptr;
        if (it->getObject(entry, mode) != Acad::eOk) continue;
        auto* group = AcDbGroup::cast(entry);
        if (group == nullptr) {
            entry->close();
            result = notAGroup;
            break;
        }
        visit(*group);
        group->close();
    }
    groups->close();
    return result;
}

}  // namespace

Acad::ErrorStatus getGroupAllObjId(AcArray<AcDbObjectId>& ids, const CString& name,
                                   AcDbDatabase* database) {
    AcDbDictionary* groups = nullptr;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, AcDb::kForRead); es != Acad::eOk)
        return es;
    AcDbObjectId id;
    const Acad::ErrorStatus found = groups->getAt(name.GetString(), id);
    groups->close();
    if (found != Acad::eOk) return found;
    AcDbGroup* group = nullptr;
    if (const Acad::ErrorStatus es = acdbOpenObject(group, id, AcDb::kForRead); es != Acad::eOk)
        return es;
    group->allEntityIds(ids);
    group->close();
    return Acad::eOk;
}

Acad::ErrorStatus appendEntToGroup(const AcArray<AcDbObjectId>& ids, const CString& name,
                                   bool selectable, AcDbDatabase* database) {
    AcDbDictionary* groups = nullptr;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, AcDb::kForWrite); es != Acad::eOk)
        return es;
    AcDbObjectId id;
    Acad::ErrorStatus result = Acad::eOk;
    if (groups->getAt(name.GetString(), id) != Acad::eOk) {
        auto group = std::make_unique<AcDbGroup>(kDescription, false);
        result = groups->setAt(name.GetString(), group.get(), id);
        if (result == Acad::eOk) {
            AcDbGroup* added = group.release();
            added->setSelectable(selectable);
            result = added->append(ids);
            added->close();
        }
    } else {
        AcDbGroup* group = nullptr;
        result = acdbOpenObject(group, id, AcDb::kForWrite);
        if (result == Acad::eOk) {
            group->setSelectable(selectable);
            result = group->append(ids);
            group->close();
        }
    }
    groups->close();
    return result;
}

Acad::ErrorStatus appendEntToGroup(AcDbObjectId id, const CString& name, bool selectable,
                                   AcDbDatabase* database) {
    AcArray<AcDbObjectId> ids;
    ids.append(id);
    return appendEntToGroup(ids, name, selectable, Resolve(database));
}

Acad::ErrorStatus removeEntFromGroup(const AcArray<AcDbObjectId>& ids, const CString& name,
                                     AcDbDatabase* database) {
    AcDbDictionary* groups = nullptr;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, AcDb::kForWrite); es != Acad::eOk)
        return es;
    AcDbObjectId id;
    Acad::ErrorStatus result = groups->getAt(name.GetString(), id);
    AcDbGroup* group = nullptr;
    if (result == Acad::eOk) result = acdbOpenObject(group, id, AcDb::kForWrite);
    if (result == Acad::eOk) {
        group->remove(ids);
        group->close();
    }
    groups->close();
    return result;
}

Acad::ErrorStatus removeEntFromGroup(const AcDbObjectId& id, const CString& name,
                                     AcDbDatabase* database) {
    AcArray<AcDbObjectId> ids;
    ids.append(id);
    return removeEntFromGroup(ids, name, database);
}

Acad::ErrorStatus getAllEntGroup(AcDbObjectId id, AcArray<AcDbObjectId>& groupIds,
                                 std::vector<CString>& names) {
    groupIds.removeAll();
    AcDbObject* entity = nullptr;
    if (const Acad::ErrorStatus es = acdbOpenObject(entity, id, AcDb::kForRead, false);
        es != Acad::eOk)
        return es;
    const AcDbVoidPtrArray* reactors = entity->reactors();
    if (reactors == nullptr || reactors->isEmpty()) {
        entity->close();
        return kNoReactors;
    }
    for (int i = 0; i < reactors->length(); ++i) {
        void* reactor = (*reactors)[i];
        if (!acdbIsPersistentReactor(reactor)) continue;
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, acdbPersistentReactorObjectId(reactor), AcDb::kForRead) !=
            Acad::eOk)
            continue;
        if (const auto* group = AcDbGroup::cast(object)) {
            groupIds.append(group->objectId());
            names.push_back(group->name());
        }
        object->close();
    }
    entity->close();
    return Acad::eOk;
}

Acad::ErrorStatus getGroupExtents(const CString& name, AcDbExtents& extents) {
    AcArray<AcDbObjectId> ids;
    if (const Acad::ErrorStatus es = getGroupAllObjId(ids, name); es != Acad::eOk) return es;
    return getGroupExtents(ids, extents);
}

Acad::ErrorStatus getGroupExtents(const AcDbGroup* group, AcDbExtents& extents) {
    AcArray<AcDbObjectId> ids;
    if (group == nullptr || group->allEntityIds(ids) == 0) return Acad::eInvalidInput;
    return getGroupExtents(ids, extents);
}

Acad::ErrorStatus getGroupExtents(const AcArray<AcDbObjectId>& ids, AcDbExtents& extents) {
    AcDbExtents box;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite, false) != Acad::eOk) continue;
        AcDbExtents own;
        if (entity->getGeomExtents(own) == Acad::eOk) box.addExt(own);
        entity->close();
    }
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus getGroupsByPrefix(AcArray<AcDbObjectId>& groupIds, std::vector<CString>& names,
                                    const CString& prefix, AcDbDatabase* database) {
    if (prefix.IsEmpty()) return Acad::eInvalidInput;
    WalkGroups(database, AcDb::kForRead, Acad::eOk, [&](AcDbGroup& group) {
        const CString name = group.name();
        if (!StartsWith(name, prefix)) return;
        groupIds.append(group.objectId());
        names.push_back(name);
    });
    return Acad::eOk;
}

Acad::ErrorStatus getGroupId(AcDbObjectId& id, const CString& name, AcDbDatabase* database) {
    if (name.IsEmpty()) return Acad::eInvalidInput;
    AcDbDictionary* groups = nullptr;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, AcDb::kForRead); es != Acad::eOk)
        return es;
    const Acad::ErrorStatus es = groups->getAt(name.GetString(), id);
    groups->close();
    return es;
}

Acad::ErrorStatus getGroupName(CString& name, const AcDbObjectId& id, AcDbDatabase*) {
    AcDbObject* object = nullptr;
    if (const Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead); es != Acad::eOk)
        return es;
    const auto* group = AcDbGroup::cast(object);
    if (group != nullptr) name = group->name();
    object->close();
    return group != nullptr ? Acad::eOk : kNotAGroup;
}

Acad::ErrorStatus DeleteGroupsByPref(CString prefix, AcDbDatabase* database) {
    if (prefix.IsEmpty()) return Acad::eInvalidInput;
    return WalkGroups(database, AcDb::kForWrite, kNotAGroup, [&](AcDbGroup& group) {
        if (StartsWith(group.name(), prefix)) group.erase(true);
    });
}

void getEntitiesFromGroups(const CString& prefix, AcArray<AcDbObjectId>& ids,
                           AcDbDatabase* database) {
    AcArray<AcDbObjectId> groupIds;
    std::vector<CString> names;
    getGroupsByPrefix(groupIds, names, prefix, database);
    for (const CString& name : names) {
        AcArray<AcDbObjectId> members;
        if (getGroupAllObjId(members, name, database) == Acad::eOk) ids.append(members);
    }
}

}  // namespace cmnGroupFuncs
