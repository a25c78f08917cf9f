#pragma once
// What every collection of a profile kind does alike: it holds the kind's objects with their
// driver and cache loader, and as the kind's entity reactor it lists their entities from the
// newest, ignores its own driver's writes, keeps an entity that comes back (an undone erase,
// a paste) as it reads, erases the object of an erased entity and names the kind. Objects
// are the navigator's binders. How an
// edited entity is taken in is each collection's own (UpdateData).
//
// The object type gives its row as `static const ProfKind& Kind()` and its code as
// `static int GetCode()`, and is constructible from an entity id.

#include <memory>
#include <vector>

#include "core/collections/KestCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/pattern/ProfKind.h"
#include "warmline/session/ReactorBase.h"

namespace wl::profile {

template <class Object>
class CProfCollection : public CKestCollection<Object, std::vector>, public CKestBaseReactorWL {
public:
    using Base = CKestCollection<Object, std::vector>;
    using typename Base::Pointer;

    // Takes the driver over; the cache must outlive the collection.
    CProfCollection(const IObjectCache& cache, CKestDriver* driver) {
        Base::SetDriver(driver);
        Base::SetLoader(new CCacheLoader<Object>(&cache));
    }
    ~CProfCollection() override { DisconnectAll(); }

    void GetObjectIds(AcDbObjectIdArray& ids) override {
        ids.setLogicalLength(0);
        for (auto object = Base::m_objects.rbegin(); object != Base::m_objects.rend(); ++object)
            ids.append((*object)->getObjectId());
    }

    bool HasData(const AcDbObjectId& id) override {
        return Base::Find(id) && Base::GetCurrent()->GetAction() != CKestObject::eNone;
    }

    // The object read keeps what its driver found again, its profile among it; nothing is
    // drawn.
    bool AddData(const AcDbObjectId& id) override {
        if (Base::Find(id)) return true;
        std::unique_ptr<Object> loaded = LoadTemporary(id);
        if (loaded == nullptr) return false;
        Base::m_objects.push_back(std::shared_ptr<Object>(std::move(loaded)));
        return true;
    }

    bool EraseData(const AcDbObjectId& id) override {
        // Held until the navigator has let go of it.
        const Pointer erased = Base::FindPointer(id);
        if (erased == nullptr || !Base::EraseObject(erased.get())) return false;
        plan::UpdateNavigatorItem(Object::GetCode(), erased.get(), true);
        return true;
    }

    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override {
        if (!Base::Find(id)) return false;
        hint = Object::Kind().hint;
        return true;
    }

    CString GetClassName() const override { return CString(Object::Kind().collectionClass); }
    IReactorCollection* GetReactorCollection() override { return this; }

    const std::vector<Pointer>& GetObjects() const { return Base::m_objects; }

protected:
    std::unique_ptr<Object> LoadTemporary(const AcDbObjectId& id) {
        Object* loaded = nullptr;
        Base::LoadObject(id, loaded);
        return std::unique_ptr<Object>(loaded);
    }
};

}  // namespace wl::profile
