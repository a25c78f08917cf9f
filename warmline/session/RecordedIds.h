#pragma once
// Entity ids held once each, in the order they came: a reactor asks for every notification
// whether it holds an id already, which a plain array answers by a walk of all of them.

#include <cstddef>
#include <unordered_set>
#include <utility>

#include "platform/db/ids/ObjectId.h"

namespace wl {

class CRecordedIds {
public:
    bool contains(const AcDbObjectId& id) const { return m_members.contains(id); }
    bool isEmpty() const { return m_order.isEmpty(); }
    int length() const { return m_order.length(); }

    // Room for `count` ids in all, so that a session's first attach of every object grows
    // neither the set nor the list on the way.
    void reserve(int count) {
        m_members.reserve(static_cast<std::size_t>(count));
        if (count > m_order.length()) m_order.setPhysicalLength(count);
    }
    // False when the id is held already.
    bool append(const AcDbObjectId& id) {
        if (!m_members.insert(id).second) return false;
        m_order.append(id);
        return true;
    }
    bool remove(const AcDbObjectId& id) {
        if (m_members.erase(id) == 0) return false;
        m_order.remove(id);
        return true;
    }
    void removeAll() {
        m_members.clear();
        m_order.removeAll();
    }
    // The ids in order; the list is left empty.
    AcDbObjectIdArray takeAll() {
        m_members.clear();
        AcDbObjectIdArray taken(0, 8);
        std::swap(taken, m_order);
        return taken;
    }

    auto begin() const { return m_order.begin(); }
    auto end() const { return m_order.end(); }

private:
    std::unordered_set<AcDbObjectId> m_members;
    AcDbObjectIdArray m_order{0, 8};
};

}  // namespace wl
