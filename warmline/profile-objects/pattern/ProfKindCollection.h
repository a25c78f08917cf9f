#pragma once
// The collection of a kind shown on a profile: the objects of one frame as records or shared
// pointers, the record at a station, the objects of a frame made to match a list of records,
// and their erase with the frame. An edited entity is read into a temporary object whose
// record replaces the held one's, the profile staying, and is drawn again; a failed redraw is
// logged. An entity an undo or a redo brought back is only read.
//
// The object type is a `CProfKindObject`. Stations are the same within 1e-6 (`StationPairs.h`).

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "plinth/database/DocLocker.h"
#include "warmline/profile-objects/pattern/ProfCollection.h"
#include "warmline/profile-objects/pattern/StationPairs.h"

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

    // Each record takes the frame's object at its station that `PairByStation` gives it; the
    // objects no record took are erased, then each record updates its object or, without one,
    // makes an object on the frame. The single results do not count; a record that made none
    // is reported.
    bool UpdateProfileObjects(CKestObject* profile, const std::vector<Info>& infos) {
        if (profile == nullptr) return false;
        std::vector<Pointer> held;
        GetProfileObjects(profile, nullptr, &held);
        std::vector<double> heldStations, recordStations;
        heldStations.reserve(held.size());
        recordStations.reserve(infos.size());
        for (const Pointer& object : held) heldStations.push_back(object->GetStation());
        for (const Info& info : infos) recordStations.push_back(info.GetProfPos().x);
        const std::vector<std::size_t> pairs = PairByStation(heldStations, recordStations);
        std::vector<bool> taken(held.size(), false);
        for (const std::size_t object : pairs)
            if (object != kNoObject) taken[object] = true;
        for (std::size_t object = 0; object < held.size(); ++object)
            if (!taken[object]) Base::EraseObject(held[object].get());
        for (std::size_t record = 0; record < infos.size(); ++record) {
            if (pairs[record] != kNoObject) {
                Object* object = held[pairs[record]].get();
                object->SetInfo(infos[record]);
                Base::UpdateObject(object);
                continue;
            }
            auto made = std::make_shared<Object>(infos[record]);
            made->SetProfile(profile);
            if (!Base::CreateObject(made)) ReportFailedCreate(infos[record]);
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
        const cmnAcadDB::CDocLocker lock;
        Object* held = Base::ReadBackHeld(id);
        if (held == nullptr) return false;
        if (!Base::UpdateObject(held))
            plan::LogFailedUpdate(LogClass(Object::Kind()), L"UpdateData");
        plan::UpdateNavigatorItem(Object::GetCode(), held, false);
        return true;
    }

    // Only read again: an undo or a redo brought the entity back with what it drew, which a
    // redraw would draw anew (a dynamic block filled again, the draw order changed).
    bool TakeBackData(const AcDbObjectId& id) override {
        const cmnAcadDB::CDocLocker lock;
        Object* held = Base::ReadBackHeld(id);
        if (held == nullptr) return false;
        plan::UpdateNavigatorItem(Object::GetCode(), held, false);
        return true;
    }

protected:
    // A record that made no object; the kinds that say so override it.
    virtual void ReportFailedCreate(const Info&) {}
};

}  // namespace wl::profile
