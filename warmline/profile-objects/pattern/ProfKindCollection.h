#pragma once
// The collection of a kind shown on a profile: the objects of one frame as records or shared
// pointers, the record at a station, the objects of a frame made to match a list of records,
// and their erase with the frame. An edited entity is read into a temporary object whose
// record replaces the held one's, the profile staying; a failed redraw is logged.
//
// The object type is a `CProfKindObject`. Stations are the same within 1e-6.

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "plinth/database/DocLocker.h"
#include "warmline/profile-objects/pattern/ProfCollection.h"

namespace wl::profile {

template <class Object>
class CProfKindCollection : public CProfCollection<Object> {
public:
    using Base = CProfCollection<Object>;
    using typename Base::Pointer;
    using Info = std::remove_cvref_t<decltype(std::declval<const Object&>().GetInfo())>;
    using Base::Base;

    // Appends, in collection order, the record copies and/or the pointers of the frame's
    // objects; false for a null frame or no vector, else whether anything was appended to the
    // records (when asked for) or the pointers.
    bool GetProfileObjects(CKestObject* profile, std::vector<Info>* infos,
                           std::vector<Pointer>* objects) const {
        if (profile == nullptr || (infos == nullptr && objects == nullptr)) return false;
        for (const Pointer& object : Base::m_objects) {
            if (object->GetProfile() != profile) continue;
            if (infos != nullptr) infos->push_back(object->GetInfo());
            if (objects != nullptr) objects->push_back(object);
        }
        return infos != nullptr ? !infos->empty() : !objects->empty();
    }

    bool FindByProfPos(CKestObject* profile, Info& info, double station) const {
        if (profile == nullptr) return false;
        for (const Pointer& object : Base::m_objects) {
            if (object->GetProfile() != profile || !SameStation(object->GetStation(), station))
                continue;
            info = object->GetInfo();
            return true;
        }
        return false;
    }

    // The frame's objects at no record's station are erased; each record then updates the
    // first object left at its station or, without one, makes an object on the frame. The
    // single results do not count; a record that made none is reported.
    bool UpdateProfileObjects(CKestObject* profile, const std::vector<Info>& infos) {
        if (profile == nullptr) return false;
        std::vector<Pointer> kept;
        GetProfileObjects(profile, nullptr, &kept);
        std::erase_if(kept, [&](const Pointer& object) {
            for (const Info& info : infos)
                if (SameStation(object->GetStation(), info.GetProfPos().x)) return false;
            Base::EraseObject(object.get());
            return true;
        });
        for (const Info& info : infos) {
            if (Object* held = AtStation(kept, info.GetProfPos().x)) {
                held->SetInfo(info);
                Base::UpdateObject(held);
                continue;
            }
            auto made = std::make_shared<Object>(info);
            made->SetProfile(profile);
            if (!Base::CreateObject(made)) ReportFailedCreate(info);
        }
        return true;
    }

    // From the last object to the first; objects on no frame stay.
    bool EraseProfileObjects(CKestObject* profile) {
        if (profile == nullptr) return false;
        std::vector<Pointer> objects;
        GetProfileObjects(profile, nullptr, &objects);
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            Base::EraseObject(object->get());
        return true;
    }

    // A copy of the object joins the collection, not drawn.
    bool AddCopy(const Object& object) {
        Base::m_objects.push_back(std::make_shared<Object>(object));
        return true;
    }

    bool UpdateData(const AcDbObjectId& id) override {
        if (!Base::Find(id)) return false;
        Object* held = Base::GetCurrent();
        const cmnAcadDB::CDocLocker lock;
        std::unique_ptr<Object> loaded = Base::LoadTemporary(id);
        if (loaded == nullptr) return false;
        *held = *loaded;
        if (!Base::UpdateObject(held))
            plan::LogFailedUpdate(LogClass(Object::Kind()), L"UpdateData");
        plan::UpdateNavigatorItem(Object::GetCode(), held, false);
        return true;
    }

protected:
    // A record that made no object; the kinds that say so override it.
    virtual void ReportFailedCreate(const Info&) {}

private:
    static bool SameStation(double a, double b) { return std::abs(a - b) < 1e-6; }

    // The first of the objects still held at the station.
    Object* AtStation(const std::vector<Pointer>& objects, double station) const {
        for (const Pointer& object : objects)
            if (SameStation(object->GetStation(), station)) return object.get();
        return nullptr;
    }
};

}  // namespace wl::profile
