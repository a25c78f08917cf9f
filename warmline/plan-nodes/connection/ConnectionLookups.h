#pragma once
// The lookups both connection collections answer over their objects.

#include <vector>

#include "model/network/records/AbonentInfo.h"
#include "plinth/geometry2d/Polyline2d.h"

namespace wl::plan {

// The first, in order, whose record has the base-model id; the output is left as it was when
// there is none.
template <class Objects>
bool FindConnection(const Objects& objects, int id, AbonentInfo& info) {
    for (const auto& object : objects) {
        if (object->GetInfo().GetConnectionObjectId() != id) continue;
        info = object->GetInfo();
        return true;
    }
    return false;
}

// Copies of the records of those lying on the line, in order, after what the vector holds.
template <class Objects>
void AppendConnectionsOnLine(const Objects& objects, const geometry::polyline2d& line,
                             std::vector<AbonentInfo>& infos) {
    for (const auto& object : objects)
        if (object->CKestObject::IsObjectOnLine(line)) infos.push_back(object->GetInfo());
}

}  // namespace wl::plan
