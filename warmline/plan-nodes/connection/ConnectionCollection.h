#pragma once
// What both connection collections answer over their objects: the edit of a record in the
// kind's dialog, the lookup by the base model's id that
// the session's trace graph uses, and the records along a line that the model builder takes.

#include <unordered_map>
#include <vector>

#include "model/network/records/AbonentInfo.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/plan-nodes/connection/ConnectionEdit.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

template <class Object>
class CConnectionCollection : public CPointCollection<Object> {
    using Base = CPointCollection<Object>;

public:
    using Base::Base;

    // The kind's dialog on the record; true on OK once the base model is saved. Without an
    // active project "\nНет активного проекта! Создайте или выберите проект." on the command
    // line and false, so that the placing command creates nothing.
    bool EditInfo(AbonentInfo& info) { return EditConnection(info, Object::Kind().source); }

    // The first connection, in collection order, of the base model's id; the output is left
    // as it was when there is none.
    bool FindByConnectionId(int id, AbonentInfo& info) const {
        for (const auto& object : Base::GetObjects()) {
            if (object->GetInfo().GetConnectionObjectId() != id) continue;
            info = object->GetInfo();
            return true;
        }
        return false;
    }

    // FindByConnectionId of many ids in one pass: the first connection of each id, by id. The
    // records are the collection's, valid while it keeps its objects.
    std::unordered_map<int, const AbonentInfo*> ConnectionsById() const {
        std::unordered_map<int, const AbonentInfo*> connections;
        for (const auto& object : Base::GetObjects())
            connections.emplace(object->GetInfo().GetConnectionObjectId(), &object->GetInfo());
        return connections;
    }

    using Base::GetInfosOnLine;
    // Copies of the records of the connections closer than 1e-6 to the line appended, in
    // collection order, after what the vector holds; always true.
    bool GetInfosOnLine(const geometry::polyline2d& line, std::vector<AbonentInfo>& infos) const {
        for (const auto& object : Base::GetObjects())
            if (object->CKestObject::IsObjectOnLine(line)) infos.push_back(object->GetInfo());
        return true;
    }
};

}  // namespace wl::plan
