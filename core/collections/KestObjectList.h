#pragma once
// A collection's objects in their order, with an index of the first position of each id. The
// index stays exact through every insert, erase and load, and through a new id of a held
// object, which the object tells its watch. A null id is never indexed, and while the list
// holds an object another list watches (or one object twice) a look-up walks the list.
//
// The index keeps each entry's stamp, not its position: entries are stamped in ascending order
// as they are appended, so that a position is found by a binary search of the stamps, and an
// erase from the middle leaves the index as it was.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/objects/KestObject.h"
#include "platform/base/system/NodePool.h"

template <class T, template <class...> class Container>
class CKestObjectList : private IKestIdWatch {
public:
    using Pointer = std::shared_ptr<T>;
    using Objects = Container<Pointer>;
    using const_iterator = typename Objects::const_iterator;
    using const_reverse_iterator = typename Objects::const_reverse_iterator;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    CKestObjectList() = default;
    CKestObjectList(const CKestObjectList&) = delete;
    CKestObjectList& operator=(const CKestObjectList&) = delete;
    ~CKestObjectList() {
        for (const Pointer& object : m_objects)
            if (object->GetIdWatch() == this) object->SetIdWatch(nullptr);
    }

    operator const Objects&() const { return m_objects; }
    const_iterator begin() const { return m_objects.begin(); }
    const_iterator end() const { return m_objects.end(); }
    const_reverse_iterator rbegin() const { return m_objects.rbegin(); }
    const_reverse_iterator rend() const { return m_objects.rend(); }
    std::size_t size() const { return m_objects.size(); }
    bool empty() const { return m_objects.empty(); }
    const Pointer& operator[](std::size_t position) const { return m_objects[position]; }
    const Pointer& back() const { return m_objects.back(); }

    // The first position of an object of the id, or npos.
    std::size_t PositionOf(const AcDbObjectId& id) const {
        if (id.isNull() || m_shared > 0) return Walk(id);
        if (m_stale) Reindex();
        const auto found = m_first.find(id);
        if (found == m_first.end()) return npos;
        return static_cast<std::size_t>(
            std::lower_bound(m_stamps.begin(), m_stamps.end(), found->second) - m_stamps.begin());
    }

    void push_back(Pointer object) {
        T& added = *object;
        m_objects.push_back(std::move(object));
        Take(added, Stamp());
    }

    const_iterator erase(const_iterator where) {
        const std::size_t position = static_cast<std::size_t>(where - m_objects.begin());
        Release(position);
        m_stamps.erase(m_stamps.begin() + static_cast<std::ptrdiff_t>(position));
        return m_objects.erase(where);
    }

    void reserve(std::size_t count) {
        m_objects.reserve(count);
        m_stamps.reserve(count);
    }

    // The fill only appends to the plain list, as a loader does; what it adds is indexed.
    template <class Fill>
    bool Append(Fill fill) {
        const std::size_t from = m_objects.size();
        const bool done = fill(m_objects);
        for (std::size_t i = from; i < m_objects.size(); ++i) Take(*m_objects[i], Stamp());
        return done;
    }

private:
    using Stamped = std::uint64_t;

    // The next entry's stamp, kept beside it.
    Stamped Stamp() {
        m_stamps.push_back(m_nextStamp);
        return m_nextStamp++;
    }

    void Take(T& object, Stamped stamp) {
        if (object.GetIdWatch() != nullptr) {
            ++m_shared;
            m_stale = true;
            return;
        }
        object.SetIdWatch(this, stamp);
        if (!m_stale) Index(object.getObjectId(), stamp);
    }

    void Release(std::size_t position) {
        T& object = *m_objects[position];
        if (object.GetIdWatch() != this) {
            --m_shared;
            return;
        }
        if (m_shared > 0 && HeldElsewhere(object, position)) {
            // Another entry holds the same object: it keeps the watch.
            --m_shared;
            return;
        }
        object.SetIdWatch(nullptr);
        if (m_stale) return;
        const AcDbObjectId& id = object.getObjectId();
        if (id.isNull()) return;
        if (m_duplicates > 0)
            m_stale = true;
        else
            m_first.erase(id);
    }

    void IdChanged(const CKestObject& object, const AcDbObjectId& before) override {
        if (m_stale || m_shared > 0) return;
        const Stamped stamp = object.GetIdWatchPlace();
        if (!before.isNull()) {
            const auto found = m_first.find(before);
            if (found != m_first.end() && found->second == stamp) {
                if (m_duplicates > 0) {
                    m_stale = true;
                    return;
                }
                m_first.erase(found);
            }
        }
        Index(object.getObjectId(), stamp);
    }

    void Index(const AcDbObjectId& id, Stamped stamp) const {
        if (id.isNull()) return;
        const auto [found, added] = m_first.emplace(id, stamp);
        if (added) return;
        ++m_duplicates;
        if (stamp < found->second) found->second = stamp;
    }

    void Reindex() const {
        m_first.clear();
        m_duplicates = 0;
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            T& object = *m_objects[i];
            if (IKestIdWatch* watch = object.GetIdWatch(); watch == this)
                object.SetIdWatch(watch, m_stamps[i]);
            Index(object.getObjectId(), m_stamps[i]);
        }
        m_stale = false;
    }

    std::size_t Walk(const AcDbObjectId& id) const {
        for (std::size_t i = 0; i < m_objects.size(); ++i)
            if (m_objects[i]->getObjectId() == id) return i;
        return npos;
    }

    bool HeldElsewhere(const T& object, std::size_t position) const {
        for (std::size_t i = 0; i < m_objects.size(); ++i)
            if (i != position && m_objects[i].get() == &object) return true;
        return false;
    }

    Objects m_objects;
    // Each entry's stamp, ascending.
    std::vector<Stamped> m_stamps;
    Stamped m_nextStamp = 0;
    // The index's entries come from a pool of its own: a drawing's open files every object.
    platform::NodePool m_pool;
    mutable std::pmr::unordered_map<AcDbObjectId, Stamped> m_first{&m_pool};
    // Entries whose id an earlier entry already had; while any are counted, an erase of an
    // indexed id reads the list again.
    mutable std::size_t m_duplicates = 0;
    mutable bool m_stale = false;
    // Entries whose object another watch already had.
    std::size_t m_shared = 0;
};
