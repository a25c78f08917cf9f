#pragma once
// Entity ids held once each, in the order they came: a reactor asks for every notification
// whether it holds an id already, which a plain array answers by a walk of all of them, and
// an erase of thousands of entities lets go of each, which an array does by moving the rest.
// The set's entries come from a pool of its own: a session's open files every object once.

#include <cstddef>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/system/NodePool.h"
#include "platform/db/ids/ObjectId.h"

namespace wl {

class CRecordedIds {
public:
    bool contains(const AcDbObjectId& id) const { return m_slots.contains(id); }
    bool isEmpty() const { return m_slots.empty(); }
    int length() const { return static_cast<int>(m_slots.size()); }

    // Room for `count` ids in all, so that a session's first attach of every object grows
    // neither the set nor the list on the way.
    void reserve(int count) {
        m_slots.reserve(static_cast<std::size_t>(count));
        m_order.reserve(static_cast<std::size_t>(count));
    }
    // False when the id is held already.
    bool append(const AcDbObjectId& id) {
        if (!m_slots.emplace(id, m_order.size()).second) return false;
        m_order.push_back(id);
        return true;
    }
    // Its place in the order stays behind until the places let go outnumber the ids held.
    bool remove(const AcDbObjectId& id) {
        if (m_slots.erase(id) == 0) return false;
        if (m_order.size() > 2 * m_slots.size() + 16) Compact();
        return true;
    }
    void removeAll() {
        m_slots.clear();
        m_order.clear();
    }
    // The ids in order; none is held afterwards.
    AcDbObjectIdArray takeAll() {
        AcDbObjectIdArray taken(0, 8);
        taken.setPhysicalLength(length());
        for (const AcDbObjectId& id : ids()) taken.append(id);
        removeAll();
        return taken;
    }
    // The ids in order.
    std::vector<AcDbObjectId> ids() const {
        std::vector<AcDbObjectId> held;
        held.reserve(m_slots.size());
        for (std::size_t at = 0; at < m_order.size(); ++at)
            if (Held(at)) held.push_back(m_order[at]);
        return held;
    }

private:
    // A place holds its id while the id's slot is that place: an id let go and appended
    // again has a later one.
    bool Held(std::size_t at) const {
        const auto slot = m_slots.find(m_order[at]);
        return slot != m_slots.end() && slot->second == at;
    }
    void Compact() {
        std::vector<AcDbObjectId> held = ids();
        for (std::size_t at = 0; at < held.size(); ++at) m_slots[held[at]] = at;
        m_order = std::move(held);
    }

    platform::NodePool m_pool;
    std::pmr::unordered_map<AcDbObjectId, std::size_t> m_slots{&m_pool};
    std::vector<AcDbObjectId> m_order;
};

}  // namespace wl
