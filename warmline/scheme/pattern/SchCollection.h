#pragma once
// What every collection of a diagram kind does: it holds the kind's objects with their driver
// and cache loader, and as the kind's entity reactor it lists their entities in the kind's
// order, ignores its own driver's writes, reads an edited entity into a temporary object
// whose corrected record replaces the held one's, keeps an entity that comes back (a copy,
// an undone erase) as it reads, a copy without what its original drew, erases the object of
// an erased entity and names the kind.
// A failed redraw is logged and does not stop the reactor.
//
// The object type gives its row as `static const SchKind& Kind()` and its code as
// `static int GetCode()`, and is constructible from an entity id.

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/collections/KestCollection.h"
#include "plinth/database/DocLocker.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/pattern/SchKind.h"
#include "warmline/session/ReactorBase.h"

namespace wl::scheme {

template <class Object>
class CSchCollection : public CKestCollection<Object, std::vector>, public CKestBaseReactorWL {
public:
    using Base = CKestCollection<Object, std::vector>;
    using typename Base::Pointer;

    // Takes the driver over; the cache must outlive the collection.
    CSchCollection(const IObjectCache& cache, CKestDriver* driver) {
        Base::SetDriver(driver);
        Base::SetLoader(new CCacheLoader<Object>(&cache));
    }
    ~CSchCollection() override { DisconnectAll(); }

    const std::vector<Pointer>& GetObjects() const { return Base::m_objects; }

    void GetObjectIds(AcDbObjectIdArray& ids) override {
        ids.setLogicalLength(0);
        if (Object::Kind().watchedFromFirst) {
            for (const Pointer& object : Base::m_objects) ids.append(object->getObjectId());
            return;
        }
        for (auto object = Base::m_objects.rbegin(); object != Base::m_objects.rend(); ++object)
            ids.append((*object)->getObjectId());
    }

    bool HasData(const AcDbObjectId& id) override {
        return Base::Find(id) && Base::GetCurrent()->GetAction() != CKestObject::eNone;
    }

    bool UpdateData(const AcDbObjectId& id) override {
        if (!Base::Find(id)) return false;
        Object* held = Base::GetCurrent();
        const cmnAcadDB::CDocLocker lock;
        std::unique_ptr<Object> loaded = LoadTemporary(id);
        if (loaded == nullptr) return false;
        CorrectEdited(*held, *loaded);
        TakeIn(*held, *loaded);
        Redraw(held, L"UpdateData");
        return true;
    }

    // Only read: an undo or a redo brought the entity back with what it drew, as the object
    // had drawn it.
    bool TakeBackData(const AcDbObjectId& id) override {
        Object* held = Base::ReadBackHeld(id);
        if (held == nullptr) return false;
        plan::UpdateNavigatorItem(Object::GetCode(), held, false);
        return true;
    }
    bool TakeBackAdded(const AcDbObjectId& id) override {
        return Base::Find(id) ? TakeBackData(id) : AddData(id);
    }

    bool AddData(const AcDbObjectId& id) override {
        std::unique_ptr<Object> loaded = LoadTemporary(id);
        if (loaded == nullptr) return false;
        if (!Base::Find(id)) {
            // The object read itself keeps the ids of what it drew, which the next update must
            // erase; a copy reads its original's, which stay the original's.
            KeepOwnDrawing(*loaded);
            Base::m_objects.push_back(std::shared_ptr<Object>(std::move(loaded)));
            plan::UpdateNavigatorItem(Object::GetCode(), Base::m_objects.back().get(), false);
            return true;
        }
        Object* held = Base::GetCurrent();
        Correct(*loaded);
        *held = *loaded;
        Redraw(held, L"AddData");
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

    CString GetClassName() const override { return CString(Object::Kind().stored.collectionClass); }
    IReactorCollection* GetReactorCollection() override { return this; }

protected:
    // The kind's correction of an object read from its entity; none by default.
    virtual void Correct(Object&) {}
    // An edited entity's object, before it replaces the held one.
    virtual void CorrectEdited(const Object& /*held*/, Object& loaded) { Correct(loaded); }
    virtual void TakeIn(Object& held, const Object& loaded) { held = loaded; }

private:
    std::unique_ptr<Object> LoadTemporary(const AcDbObjectId& id) {
        Object* loaded = nullptr;
        Base::LoadObject(id, loaded);
        return std::unique_ptr<Object>(loaded);
    }

    // The lists of the entities an object draws beside its own, which its erase erases.
    static std::vector<AcDbObjectIdArray*> DrawnLists(Object& object) {
        if constexpr (requires { object.PipeLineIds(); })
            return {&object.PipeLineIds(), &object.MarkIds()};
        else if constexpr (requires { object.SymbolIds(); })
            return {&object.SymbolIds()};
        else
            return {};
    }

    // Drops the drawn entities another object holds from those the object read.
    void KeepOwnDrawing(Object& loaded) const {
        std::unordered_set<AcDbObjectId> others;
        for (const Pointer& object : Base::m_objects) {
            others.insert(object->getObjectIdArray().begin(), object->getObjectIdArray().end());
            for (const AcDbObjectIdArray* drawn : DrawnLists(*object))
                others.insert(drawn->begin(), drawn->end());
        }
        const auto own = [&others](const AcDbObjectIdArray& drawn) {
            AcDbObjectIdArray kept;
            for (const AcDbObjectId& id : drawn)
                if (!others.contains(id)) kept.append(id);
            return kept;
        };
        for (AcDbObjectIdArray* drawn : DrawnLists(loaded)) *drawn = own(*drawn);
        const AcDbObjectIdArray additional = own(loaded.getObjectIdArray());
        loaded.ClearAdditionalId();
        loaded.appendAdditionId(additional);
    }

    void Redraw(Object* held, const wchar_t* operation) {
        if (!Base::UpdateObject(held))
            plan::LogFailedUpdate(Object::Kind().stored.collectionClass, operation);
        plan::UpdateNavigatorItem(Object::GetCode(), held, false);
    }
};

}  // namespace wl::scheme
