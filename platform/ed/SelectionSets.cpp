#include "platform/ed/SelectionSets.h"

#include <algorithm>
#include <map>

#include "platform/db/objects/AdsName.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"

namespace {

// The second word of a set's name, so that a set never passes for an entity name
// (whose second word is 0).
constexpr Adesk::Int64 kSetTag = 0x5353;

struct Set {
    std::vector<AcDbObjectId> entities;
    std::vector<AcDbFullSubentPath> subentities;
};

struct Sets {
    std::map<Adesk::Int64, Set> open;
    Adesk::Int64 last = 0;
    platform::ed::PickFirst pickFirst;
};

Sets& TheSets() {
    static Sets sets;
    return sets;
}

Set* Find(const ads_name name) {
    if (name == nullptr || name[1] != kSetTag) return nullptr;
    const auto found = TheSets().open.find(name[0]);
    return found == TheSets().open.end() ? nullptr : &found->second;
}

// A new empty set, named in `result`.
Set& Create(ads_name result) {
    Sets& sets = TheSets();
    result[0] = ++sets.last;
    result[1] = kSetTag;
    return sets.open[result[0]];
}

bool IsEntity(const AcDbObjectId& id) {
    return id.isValid() && !id.isErased() && id.stub()->hasObject() &&
           id.stub()->object()->isKindOf(AcDbEntity::desc());
}

// The set to add to: the one named, or a new one when none is named.
Set* Target(const ads_name set, ads_name result) {
    if (set == nullptr) return &Create(result);
    Set* target = Find(set);
    if (target != nullptr) {
        result[0] = set[0];
        result[1] = set[1];
    }
    return target;
}

}  // namespace

int acedSSAdd(const ads_name entity, const ads_name set, ads_name result) {
    if (result == nullptr) return RTERROR;
    AcDbObjectId id;
    if (entity != nullptr) {
        if (entity[1] != 0 || acdbGetObjectId(id, entity) != Acad::eOk || !IsEntity(id))
            return RTERROR;
    }
    Set* target = Target(set, result);
    if (target == nullptr) return RTERROR;
    if (!id.isNull() &&
        std::find(target->entities.begin(), target->entities.end(), id) == target->entities.end())
        target->entities.push_back(id);
    return RTNORM;
}

int acedSSSubentAdd(const AcDbFullSubentPath& path, const ads_name set, ads_name result) {
    if (result == nullptr || path.objectIds().isEmpty() || !IsEntity(path.objectIds().last()))
        return RTERROR;
    Set* target = Target(set, result);
    if (target == nullptr) return RTERROR;
    target->subentities.push_back(path);
    return RTNORM;
}

int acedSSFree(const ads_name set) {
    if (Find(set) == nullptr) return RTERROR;
    TheSets().open.erase(set[0]);
    return RTNORM;
}

int acedSSLength(const ads_name set, Adesk::Int32* length) {
    const Set* found = Find(set);
    if (found == nullptr || length == nullptr) return RTERROR;
    *length = static_cast<Adesk::Int32>(found->entities.size() + found->subentities.size());
    return RTNORM;
}

int acedSSName(const ads_name set, Adesk::Int32 index, ads_name entity) {
    const Set* found = Find(set);
    if (found == nullptr || entity == nullptr || index < 0) return RTERROR;
    const auto at = static_cast<size_t>(index);
    if (at < found->entities.size())
        return acdbGetAdsName(entity, found->entities[at]) == Acad::eOk ? RTNORM : RTERROR;
    if (at - found->entities.size() < found->subentities.size())
        return acdbGetAdsName(entity,
                              found->subentities[at - found->entities.size()].objectIds().last()) ==
                       Acad::eOk
                   ? RTNORM
                   : RTERROR;
    return RTERROR;
}

int acedSSSetFirst(const ads_name pickfirst, const ads_name /*grips*/) {
    platform::ed::PickFirst& current = TheSets().pickFirst;
    if (pickfirst == nullptr) {
        current = {};
        return RTNORM;
    }
    const Set* found = Find(pickfirst);
    if (found == nullptr) return RTERROR;
    current = {found->entities, found->subentities};
    return RTNORM;
}

int acedSSGetFirst(resbuf** gset, resbuf** pset) {
    // Grips are shown for no sub-entity here, so the grip set is always empty.
    if (gset != nullptr) *gset = acutNewRb(RTNONE);
    if (pset == nullptr) return RTNORM;
    const platform::ed::PickFirst& current = TheSets().pickFirst;
    if (current.entities.empty() && current.subentities.empty()) {
        *pset = acutNewRb(RTNONE);
        return RTNORM;
    }
    *pset = acutNewRb(RTPICKS);
    Set& copy = Create((*pset)->resval.rlname);
    copy.entities = current.entities;
    copy.subentities = current.subentities;
    return RTNORM;
}

namespace platform::ed {

const PickFirst& pickFirstSelection() { return TheSets().pickFirst; }

size_t openSelectionSets() { return TheSets().open.size(); }

}  // namespace platform::ed
