#pragma once
// The collection of one strip kind for every profile of a drawing: the objects load from the
// session's cache by the kind's code, follow the user's edits as the kind's entity reactor,
// and leave with their profile's strip, found by the frame's handle each keeps.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/collections/KestCollection.h"
#include "plinth/database/DocLocker.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-trace/strip/StripDrivers.h"
#include "warmline/session/ReactorBase.h"

namespace wl::profile {

template <class Object, class Driver>
class CPlanStripCollection : public CKestCollection<Object, std::vector>,
                             public CKestBaseReactorWL {
public:
    using Base = CKestCollection<Object, std::vector>;

    // The cache must outlive the collection.
    explicit CPlanStripCollection(const IObjectCache& cache) {
        Base::SetDriver(new Driver);
        Base::SetLoader(new CCacheLoader<Object>(&cache));
    }
    ~CPlanStripCollection() override { DisconnectAll(); }

    void GetObjectIds(AcDbObjectIdArray& ids) override {
        ids.setLogicalLength(0);
        for (auto object = Base::m_objects.rbegin(); object != Base::m_objects.rend(); ++object)
            ids.append((*object)->getObjectId());
    }

    bool HasData(const AcDbObjectId& id) override {
        return Base::Find(id) && Base::GetCurrent()->GetAction() != CKestObject::eNone;
    }

    // The held object takes the entity's data and is drawn again; a failed redraw is logged,
    // and the object keeps the new data.
    bool UpdateData(const AcDbObjectId& id) override {
        const cmnAcadDB::CDocLocker lock;
        Object* held = Base::ReadBackHeld(id);
        if (held == nullptr) return false;
        if (!Base::UpdateObject(held)) plan::LogFailedUpdate(ClassName(), L"UpdateData");
        return true;
    }

    // An entity back from an undone erase: a held object of it takes its data and is drawn
    // again, a new one joins as it reads, not drawn.
    bool AddData(const AcDbObjectId& id) override {
        std::unique_ptr<Object> loaded = LoadTemporary(id);
        if (loaded == nullptr) return false;
        if (!Base::Find(id)) return AddCopy(*loaded);
        Object* held = Base::GetCurrent();
        *held = *loaded;
        if (!Base::UpdateObject(held)) plan::LogFailedUpdate(ClassName(), L"AddData");
        return true;
    }

    // Only read: an undo or a redo brought the entity back with what it drew.
    bool TakeBackData(const AcDbObjectId& id) override {
        const cmnAcadDB::CDocLocker lock;
        return Base::ReadBackHeld(id) != nullptr;
    }
    bool TakeBackAdded(const AcDbObjectId& id) override {
        return Base::Find(id) ? TakeBackData(id) : AddData(id);
    }

    bool EraseData(const AcDbObjectId& id) override {
        return Base::Find(id) && Base::EraseObject(Base::GetCurrent());
    }

    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override {
        if (!Base::Find(id)) return false;
        hint = DisplayText(Object::Kind().stored);
        return true;
    }

    CString GetClassName() const override { return CString(ClassName()); }
    IReactorCollection* GetReactorCollection() override { return this; }

    // From the last object to the first; the first that cannot be erased stops the walk, the
    // objects before it staying. The walk knows each position, so nothing is looked up.
    bool EraseProfileObjects(const AcDbHandle& profile) {
        for (std::size_t i = Base::m_objects.size(); i-- > 0;) {
            Object* object = Base::m_objects[i].get();
            if (object->profile != profile) continue;
            CKestDriver* driver = Base::GetDriver();
            if (driver == nullptr) return false;
            Base::SetCurrent(i);
            driver->SetObject(object);
            if (!driver->Erase()) return false;
            // The position stays at the index: the next object, or past the last.
            Base::m_objects.erase(Base::m_objects.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return true;
    }

    // A copy of the object joins the collection, neither drawn nor read.
    bool AddCopy(const Object& object) {
        Base::m_objects.push_back(std::make_shared<Object>(object));
        return true;
    }

    const std::vector<typename Base::Pointer>& GetObjects() const { return Base::m_objects; }

private:
    static const char* ClassName() { return Object::Kind().stored.collectionClass; }

    std::unique_ptr<Object> LoadTemporary(const AcDbObjectId& id) {
        Object* loaded = nullptr;
        Base::LoadObject(id, loaded);
        return std::unique_ptr<Object>(loaded);
    }
};

// Each strip kind's collection, a class of its own so that the session can name it before
// its definition.
#define WL_STRIP_COLLECTION(Name, Object, Driver)                         \
    class Name final : public CPlanStripCollection<Object, Driver> {      \
    public:                                                               \
        using CPlanStripCollection<Object, Driver>::CPlanStripCollection; \
    };

// In the order the session makes them and a strip's erase takes them.
WL_STRIP_COLLECTION(CProfPLineTraceCollection, CProfPLineTrace, CProfPLineTraceDriver)
WL_STRIP_COLLECTION(CProfPLineCPCollection, CProfPLineCP, CProfPLineCPDriver)
WL_STRIP_COLLECTION(CProfPLineTermalUnitCollection, CProfPLineTermalUnit,
                    CProfPLineTermalUnitDriver)
WL_STRIP_COLLECTION(CProfPLineSLSupCollection, CProfPLineSLSup, CProfPLineSLSupDriver)
WL_STRIP_COLLECTION(CProfPLineFixSupCollection, CProfPLineFixSup, CProfPLineFixSupDriver)
WL_STRIP_COLLECTION(CProfPLinePumpPlantCollection, CProfPLinePumpPlant, CProfPLinePumpDriver)
WL_STRIP_COLLECTION(CProfPLineOverfallCollection, CProfPLineOverfall, CProfPLineOverfallDriver)
WL_STRIP_COLLECTION(CProfPLineCompensatorCollection, CProfPLineCompensator,
                    CProfPLineCompensatorDriver)
WL_STRIP_COLLECTION(CProfPLineCanalCollection, CProfPLineCanal, CProfPLineCanalDriver)
WL_STRIP_COLLECTION(CProfPLineDrainageCollection, CProfPLineDrainage, CProfPLineDrainageDriver)
WL_STRIP_COLLECTION(CProfPLineIntersectCollection, CProfPLineIntersect, CProfPLineIsectDriver)
WL_STRIP_COLLECTION(CProfPLineSourceCollection, CProfPLineSource, CProfPLineSourceDriver)
WL_STRIP_COLLECTION(CProfPLineCustomerCollection, CProfPLineCustomer, CProfPLineCustomerDriver)
WL_STRIP_COLLECTION(CProfPLineConnectionCollection, CProfPLineConnection, CProfPLineConnectDriver)
WL_STRIP_COLLECTION(CProfPLineTurnCollection, CProfPLineTurn, CProfPLineTurnDriver)
WL_STRIP_COLLECTION(CProfPLineDimCollection, CProfPLineDim, CProfPLineDimDriver)

#undef WL_STRIP_COLLECTION

}  // namespace wl::profile
