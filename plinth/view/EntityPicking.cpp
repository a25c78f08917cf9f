/*
 * Picks entities at the prompt and marks entities as selected. Both pick functions share the loop
 * in PickUntil and differ in the test they pass to it, which also stores the point. The selecting
 * functions fill a temporary set, hand it to acedSSSetFirst and then free it, since the number of
 * open selection sets is limited.
 */
#include "plinth/view/EntityPicking.h"

#include "platform/db/ids/AdsName.h"
#include "platform/ed/ErrorNumber.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/selection/EntityPick.h"
#include "platform/ed/selection/ObjectSnap.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/common/SystemVariables.h"

namespace cmnAcadDB {

namespace {

// A selection set freed on every path.
class ScopedSet {
public:
    // Adding nothing to nothing creates an empty set, whose name lands in m_name.
    ScopedSet() : m_made(acedSSAdd(nullptr, nullptr, m_name) == RTNORM) {}
    ~ScopedSet() { free(); }
    ScopedSet(const ScopedSet&) = delete;
    ScopedSet& operator=(const ScopedSet&) = delete;

    bool made() const { return m_made; }
    const Adesk::Int64* name() const { return m_name; }
    // True when the set was there to free.
    bool free() {
        const bool freed = m_made && acedSSFree(m_name) == RTNORM;
        m_made = false;
        return freed;
    }

private:
    // Must stay declared before m_made: members are initialised in this order, and the zeros would
    // otherwise overwrite the name just obtained.
    ads_name m_name = {0, 0};
    bool m_made;
};

bool Add(const ScopedSet& set, const AcDbObjectId& id) {
    ads_name entity = {0, 0};
    ads_name result = {0, 0};
    return acdbGetAdsName(entity, id) == Acad::eOk &&
           acedSSAdd(entity, set.name(), result) == RTNORM;
}

// Asks until a pick hits an entity the test takes; eUserBreak for Escape, Enter or a
// rejected pick.
template <class Accept>
Acad::ErrorStatus PickUntil(const wchar_t* prompt, AcDbObjectId& id, Accept accept) {
    ads_name entity = {0, 0};
    ads_point point = {0.0, 0.0, 0.0};
    for (;;) {
        acedInitGet(0, nullptr);
        const int status = acedEntSel(prompt, entity, point);
        // A pick that the test turns down matches none of the exits below, so the user is asked
        // again.
        if (status == RTNORM && accept(point)) break;
        if (status == RTCAN || status == RTREJ) return Acad::eUserBreak;
        if (status == RTERROR) {
            int errorNumber = 0;
            // Both a miss and Enter come back as RTERROR, and errno tells them apart. A miss goes
            // round the loop once more.
            cmnCommonFuncs::getSysVar(L"errno", errorNumber);
            if (errorNumber == platform::ed::kErrnoNullInput) return Acad::eUserBreak;
        }
    }
    return acdbGetObjectId(id, entity);
}

}  // namespace

Acad::ErrorStatus selectEntity(const wchar_t* prompt, AcDbObjectId& id, AcGePoint2d* pickPoint) {
    // The test takes the first entity hit; a null pickPoint means that the caller does not need
    // the position.
    return PickUntil(prompt, id, [pickPoint](const ads_point point) {
        if (pickPoint != nullptr) pickPoint->set(point[0], point[1]);
        return true;
    });
}

Acad::ErrorStatus selectEntityNearest(const wchar_t* prompt, AcDbObjectId& id, AcGePoint3d& point) {
    return PickUntil(prompt, id, [&point](const ads_point picked) {
        ads_point snapped = {0.0, 0.0, 0.0};
        // The point is written only after a successful snap, so a refused pick leaves the caller's
        // value alone.
        if (acedOsnap(picked, L"_NEA", snapped) != RTNORM) return false;
        point.set(snapped[0], snapped[1], snapped[2]);
        return true;
    });
}

bool makeEntitySelected(AcDbObjectId id) {
    ScopedSet set;
    // A failure here returns before acedSSSetFirst, so the current selection stays as it was.
    if (!set.made() || !Add(set, id)) return false;
    acedSSSetFirst(set.name(), nullptr);
    return set.free();
}

bool makeEntitiesSelected(const AcArray<AcDbObjectId>& ids) {
    ScopedSet set;
    if (!set.made()) return false;
    bool allAdded = true;
    for (int i = 0; i < ids.length(); ++i) {
        ads_name entity = {0, 0};
        // An id without an entity name is no entity to select.
        if (acdbGetAdsName(entity, ids[i]) != Acad::eOk) continue;
        ads_name result = {0, 0};
        // A failed addition is remembered, but the others are still selected. With three ids of
        // which one cannot be added, two are selected and the result is false.
        if (acedSSAdd(entity, set.name(), result) != RTNORM) allAdded = false;
    }
    acedSSSetFirst(set.name(), nullptr);
    return set.free() && allAdded;
}

bool makeSubEntitySelected(const AcDbFullSubentPath& path) {
    ScopedSet set;
    ads_name result = {0, 0};
    if (!set.made() || acedSSSubentAdd(path, set.name(), result) != RTNORM) return false;
    acedSSSetFirst(set.name(), nullptr);
    return set.free();
}

}  // namespace cmnAcadDB
