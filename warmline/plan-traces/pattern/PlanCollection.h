#pragma once
// The collection of one plan kind in one drawing: the objects with their driver and loader,
// and the entity reactor that takes the user's edits of their entities in when a command
// ends. An edited entity is read again into a temporary object that then replaces the
// object's values and is written back; an entity that comes in (a copy, a paste, an undone
// erase) is read and kept as it is. Kinds the navigator shows have their item refreshed.
//
// The object type gives its kind as `static const PlanKind& Kind()` and its code as
// `static int GetCode()`, and is constructible from an entity id and assignable.

#include <memory>
#include <type_traits>
#include <vector>

#include "core/collections/KestCollection.h"
#include "plinth/database/DocLocker.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PlanKind.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/ReactorBase.h"

namespace wl::plan {

template <class Object>
class CPlanCollection : public CKestCollection<Object, std::vector>, public CKestBaseReactorWL {
public:
    using Base = CKestCollection<Object, std::vector>;
    using typename Base::Pointer;

    // Takes the driver over; the cache must outlive the collection.
    CPlanCollection(const IObjectCache& cache, CKestDriver* driver) {
        Base::SetDriver(driver);
        Base::SetLoader(new CCacheLoader<Object>(&cache));
    }
    ~CPlanCollection() override { DisconnectAll(); }

    void GetObjectIds(AcDbObjectIdArray& ids) override {
        ids.setLogicalLength(0);
        for (const Pointer& object : Base::m_objects) ids.append(object->getObjectId());
    }

    // The notification comes from the object's own driver.
    bool HasData(const AcDbObjectId& id) override {
        return Base::Find(id) && Base::GetCurrent()->GetAction() != CKestObject::eNone;
    }

    bool UpdateData(const AcDbObjectId& id) override {
        const cmnAcadDB::CDocLocker lock;
        Object* found = Base::ReadBackHeld(id);
        if (found == nullptr) return false;
        if (!Base::UpdateObject(found)) LogFailedUpdate(ClassName(), L"UpdateData");
        if (Base::Find(id)) RefreshNavigator(Base::GetCurrent(), false);
        return true;
    }

    // Only read again: an undo or a redo brought the entity back with what it drew, which a
    // store would draw anew.
    bool TakeBackData(const AcDbObjectId& id) override {
        if (Base::ReadBackHeld(id) == nullptr) return false;
        if (Base::Find(id)) RefreshNavigator(Base::GetCurrent(), false);
        return true;
    }

    bool AddData(const AcDbObjectId& id) override {
        std::unique_ptr<Object> loaded = LoadTemporary(id);
        if (loaded == nullptr) return false;
        if (Base::Find(id)) {
            *Base::GetCurrent() = *loaded;
            if (!Base::UpdateObject(Base::GetCurrent())) LogFailedUpdate(ClassName(), L"AddData");
        } else {
            // Already in the drawing: nothing is drawn.
            Base::m_objects.push_back(std::shared_ptr<Object>(std::move(loaded)));
        }
        if (Base::Find(id)) RefreshNavigator(Base::GetCurrent(), false);
        return true;
    }

    // Erased by the builders and drivers as well as by the user: either way an undo brings it
    // back, to be taken in again as the reactor hears of it.
    bool EraseObject(Object* object) override {
        if (object == nullptr) return false;
        const AcDbObjectId id = object->getObjectId();
        if (!Base::EraseObject(object)) return false;
        ReleaseOwn(id);
        return true;
    }

    bool EraseData(const AcDbObjectId& id) override {
        // Held until the navigator has let go of it.
        const Pointer erased = Base::FindPointer(id);
        if (erased == nullptr || !Base::EraseObject(erased.get())) return false;
        RefreshNavigator(erased.get(), true);
        return true;
    }

    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override {
        if (!Base::Find(id)) return false;
        hint = Object::Kind().hint;
        return true;
    }

    CString GetClassName() const override { return CString(ClassName()); }
    IReactorCollection* GetReactorCollection() override { return this; }

    const std::vector<Pointer>& GetObjects() const { return Base::m_objects; }

protected:
    static const char* ClassName() { return Object::Kind().stored.collectionClass; }

    std::unique_ptr<Object> LoadTemporary(const AcDbObjectId& id) {
        Object* loaded = nullptr;
        Base::LoadObject(id, loaded);
        return std::unique_ptr<Object>(loaded);
    }

    // Kinds without a binder have no navigator item.
    static void RefreshNavigator(Object* object, bool remove) {
        if constexpr (std::is_base_of_v<CObjPropBinder, Object>)
            UpdateNavigatorItem(Object::GetCode(), object, remove);
    }
};

}  // namespace wl::plan
