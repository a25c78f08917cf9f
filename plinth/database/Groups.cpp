#include "plinth/database/Groups.h"

#include <memory>

#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"

namespace cmnGroupFuncs {

namespace {

constexpr auto kNotAGroup = static_cast<Acad::ErrorStatus>(21);
constexpr auto kNoReactors = static_cast<Acad::ErrorStatus>(291);
const wchar_t* const kDescription = L"sys_group";

AcDbDatabase* Resolve(AcDbDatabase* database) {
    return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

Acad::ErrorStatus OpenGroups(AcDbDatabase* database, AcDbObjectPointer<AcDbDictionary>& groups,
                             AcDb::OpenMode mode) {
    database = Resolve(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbDictionary* opened = nullptr;
    const Acad::ErrorStatus es = database->getGroupDictionary(opened, mode);
    if (es == Acad::eOk) groups.acquire(opened);
    return es;
}

// The id of the group of that name; the dictionary is open in the mode only for the look-up.
Acad::ErrorStatus FindGroup(AcDbDatabase* database, const CString& name, AcDb::OpenMode mode,
                            AcDbObjectId& id) {
    AcDbObjectPointer<AcDbDictionary> groups;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, mode); es != Acad::eOk) return es;
    return groups->getAt(name.GetString(), id);
}

bool StartsWith(const CString& name, const CString& prefix) { return name.Find(prefix) == 0; }

// Walks the groups of the dictionary in order; false from `visit` or an entry that is not a
// group ends the walk, the latter with `notAGroup`.
template <class Visit>
Acad::ErrorStatus WalkGroups(AcDbDatabase* database, AcDb::OpenMode mode,
                             Acad::ErrorStatus notAGroup, Visit visit) {
    AcDbObjectPointer<AcDbDictionary> groups;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, AcDb::kForRead); es != Acad::eOk)
        return es;
    const std::unique_ptr<AcDbDictionaryIterator> it(groups->newIterator());
    for (; !it->done(); it->next()) {
        AcDbObject* opened = nullptr;
        if (it->getObject(opened, mode) != Acad::eOk) continue;
        AcDbObjectPointer<AcDbObject> entry;
        entry.acquire(opened);
        auto* group = AcDbGroup::cast(entry.object());
        if (group == nullptr) return notAGroup;
        visit(*group);
    }
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus getGroupAllObjId(AcArray<AcDbObjectId>& ids, const CString& name,
                                   AcDbDatabase* database) {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = FindGroup(database, name, AcDb::kForRead, id); es != Acad::eOk)
        return es;
    const AcDbObjectPointer<AcDbGroup> group(id, AcDb::kForRead);
    if (group.openStatus() != Acad::eOk) return group.openStatus();
    group->allEntityIds(ids);
    return Acad::eOk;
}

Acad::ErrorStatus appendEntToGroup(const AcArray<AcDbObjectId>& ids, const CString& name,
                                   bool selectable, AcDbDatabase* database) {
    AcDbObjectPointer<AcDbDictionary> groups;
    if (const Acad::ErrorStatus es = OpenGroups(database, groups, AcDb::kForWrite); es != Acad::eOk)
        return es;
    AcDbObjectId id;
    AcDbObjectPointer<AcDbGroup> group;
    if (groups->getAt(name.GetString(), id) != Acad::eOk) {
        group.create();
        group->setDescription(kDescription);
        if (const Acad::ErrorStatus es = groups->setAt(name.GetString(), group, id);
            es != Acad::eOk)
            return es;
    } else if (group.open(id, AcDb::kForWrite) != Acad::eOk) {
        return group.openStatus();
    }
    group->setSelectable(selectable);
    return group->append(ids);
}

Acad::ErrorStatus appendEntToGroup(AcDbObjectId id, const CString& name, bool selectable,
                                   AcDbDatabase* database) {
    AcArray<AcDbObjectId> ids;
    ids.append(id);
    return appendEntToGroup(ids, name, selectable, Resolve(database));
}

Acad::ErrorStatus removeEntFromGroup(const AcArray<AcDbObjectId>& ids, const CString& name,
                                     AcDbDatabase* database) {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = FindGroup(database, name, AcDb::kForWrite, id);
        es != Acad::eOk)
        return es;
    const AcDbObjectPointer<AcDbGroup> group(id, AcDb::kForWrite);
    if (group.openStatus() != Acad::eOk) return group.openStatus();
    group->remove(ids);
    return Acad::eOk;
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
    const AcDbObjectPointer<AcDbObject> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return entity.openStatus();
    const AcDbVoidPtrArray* reactors = entity->reactors();
    if (reactors == nullptr || reactors->isEmpty()) return kNoReactors;
    for (int i = 0; i < reactors->length(); ++i) {
        void* reactor = (*reactors)[i];
        if (!acdbIsPersistentReactor(reactor)) continue;
        const AcDbObjectPointer<AcDbObject> object(acdbPersistentReactorObjectId(reactor),
                                                   AcDb::kForRead);
        if (const auto* group = AcDbGroup::cast(object.object())) {
            groupIds.append(group->objectId());
            names.push_back(group->name());
        }
    }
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
        const AcDbEntityPointer entity(ids[i], AcDb::kForWrite);
        AcDbExtents own;
        if (entity.openStatus() == Acad::eOk && entity->getGeomExtents(own) == Acad::eOk)
            box.addExt(own);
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
    return FindGroup(database, name, AcDb::kForRead, id);
}

Acad::ErrorStatus getGroupName(CString& name, const AcDbObjectId& id, AcDbDatabase*) {
    const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return object.openStatus();
    const auto* group = AcDbGroup::cast(object.object());
    if (group == nullptr) return kNotAGroup;
    name = group->name();
    return Acad::eOk;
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
