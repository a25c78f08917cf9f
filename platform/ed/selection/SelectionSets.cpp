#include "platform/ed/selection/SelectionSets.h"

#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/db/entities/Entity.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"
#include "platform/ed/EditorReactor.h"

namespace {

// The second word of a set's name, so that a set never passes for an entity name
// (whose second word is 0).
constexpr Adesk::Int64 kSetTag = 0x5353;

// An entity of a set, whole or by the sub-entities chosen of it.
struct Member {
    AcDbObjectId id;
    std::vector<AcDbFullSubentPath> subentities;
};

// Members in the order they joined; the positions make a drawing-wide set linear to build.
struct Set {
    std::vector<Member> members;
    std::unordered_map<AcDbObjectId, size_t> positions;

    Member* find(const AcDbObjectId& id) {
        const auto found = positions.find(id);
        return found == positions.end() ? nullptr : &members[found->second];
    }
    Member& join(const AcDbObjectId& id) {
        const auto [position, added] = positions.emplace(id, members.size());
        if (!added) return members[position->second];
        return members.emplace_back(Member{id, {}});
    }
    bool remove(const AcDbObjectId& id) {
        const auto found = positions.find(id);
        if (found == positions.end()) return false;
        const size_t removed = found->second;
        positions.erase(found);
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(removed));
        for (size_t i = removed; i < members.size(); ++i) positions[members[i].id] = i;
        return true;
    }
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

const Member* MemberAt(const ads_name set, Adesk::Int32 index) {
    const Set* found = Find(set);
    if (found == nullptr || index < 0 || static_cast<size_t>(index) >= found->members.size())
        return nullptr;
    return &found->members[static_cast<size_t>(index)];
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
    if (!id.isNull()) target->join(id);
    return RTNORM;
}

int acedSSSubentAdd(const AcDbFullSubentPath& path, const ads_name set, ads_name result) {
    if (result == nullptr || path.objectIds().isEmpty() || !IsEntity(path.objectIds().last()))
        return RTERROR;
    Set* target = Target(set, result);
    if (target == nullptr) return RTERROR;
    target->join(path.objectIds().last()).subentities.push_back(path);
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
    *length = static_cast<Adesk::Int32>(found->members.size());
    return RTNORM;
}

int acedSSName(const ads_name set, Adesk::Int32 index, ads_name entity) {
    const Member* member = MemberAt(set, index);
    if (member == nullptr || entity == nullptr) return RTERROR;
    return acdbGetAdsName(entity, member->id) == Acad::eOk ? RTNORM : RTERROR;
}

int acedSSDel(const ads_name entity, const ads_name set) {
    Set* found = Find(set);
    AcDbObjectId id;
    if (found == nullptr || entity == nullptr || acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    return found->remove(id) ? RTNORM : RTERROR;
}

int acedSSMemb(const ads_name entity, const ads_name set) {
    Set* found = Find(set);
    AcDbObjectId id;
    if (found == nullptr || entity == nullptr || acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    return found->find(id) != nullptr ? RTNORM : RTERROR;
}

int acedSSNameX(resbuf** details, const ads_name set, Adesk::Int32 index, Adesk::Int32 /*flags*/) {
    const Member* member = MemberAt(set, index);
    if (member == nullptr || details == nullptr) return RTERROR;
    ads_name entity = {0, 0};
    if (acdbGetAdsName(entity, member->id) != Acad::eOk) return RTERROR;
    // (selection method, entity, graphics marker): method 0, as chosen by no pick.
    resbuf* head = acutNewRb(RTLB);
    resbuf* method = head->rbnext = acutNewRb(RTSHORT);
    method->resval.rint = 0;
    resbuf* name = method->rbnext = acutNewRb(RTENAME);
    name->resval.rlname[0] = entity[0];
    name->resval.rlname[1] = entity[1];
    resbuf* marker = name->rbnext = acutNewRb(RTLONG);
    marker->resval.rlong =
        member->subentities.empty()
            ? 0
            : static_cast<Adesk::Int32>(member->subentities.front().subentId().index());
    marker->rbnext = acutNewRb(RTLE);
    *details = head;
    return RTNORM;
}

int acedSSSubentLength(const ads_name set, Adesk::Int32 index, Adesk::Int32* length) {
    const Member* member = MemberAt(set, index);
    if (member == nullptr || length == nullptr) return RTERROR;
    *length = static_cast<Adesk::Int32>(member->subentities.size());
    return RTNORM;
}

int acedSSSubentName(const ads_name set, Adesk::Int32 index, Adesk::Int32 subentityIndex,
                     AcDbFullSubentPath& path) {
    const Member* member = MemberAt(set, index);
    if (member == nullptr || subentityIndex < 0 ||
        static_cast<size_t>(subentityIndex) >= member->subentities.size())
        return RTERROR;
    path = member->subentities[static_cast<size_t>(subentityIndex)];
    return RTNORM;
}

int acedSSSetFirst(const ads_name pickfirst, const ads_name /*grips*/) {
    platform::ed::PickFirst chosen;
    if (pickfirst != nullptr) {
        const Set* found = Find(pickfirst);
        if (found == nullptr) return RTERROR;
        for (const Member& member : found->members) {
            if (member.subentities.empty()) chosen.entities.push_back(member.id);
            chosen.subentities.insert(chosen.subentities.end(), member.subentities.begin(),
                                      member.subentities.end());
        }
    }
    TheSets().pickFirst = std::move(chosen);
    acedEditor->notify(&AcEditorReactor::pickfirstModified);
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
    for (const AcDbObjectId& id : current.entities) copy.join(id);
    for (const AcDbFullSubentPath& path : current.subentities)
        copy.join(path.objectIds().last()).subentities.push_back(path);
    return RTNORM;
}

namespace platform::ed {

const PickFirst& pickFirstSelection() { return TheSets().pickFirst; }

namespace {

bool& Offered() {
    static bool offered = false;
    return offered;
}

bool& Kept() {
    static bool kept = false;
    return kept;
}

}  // namespace

void offerPickFirst(bool offered, bool kept) {
    Offered() = offered;
    Kept() = kept;
}

bool pickFirstOffered() { return Offered(); }

bool pickFirstKept() { return Kept(); }

std::vector<AcDbObjectId> takeOfferedPickFirst() {
    if (!Offered()) return {};
    Offered() = false;
    if (Kept()) return TheSets().pickFirst.entities;
    std::vector<AcDbObjectId> taken = std::move(TheSets().pickFirst.entities);
    TheSets().pickFirst = {};
    return taken;
}

size_t openSelectionSets() { return TheSets().open.size(); }

}  // namespace platform::ed
