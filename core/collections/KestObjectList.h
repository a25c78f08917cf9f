#pragma once
// A collection's objects in their order, with an index of the first position of each id. The
// index stays exact through every insert, erase and load, and through a new id of a held
// object, which the object tells its watch. A null id is never indexed, and while the list
// holds an object another list watches (or one object twice) a look-up walks the list.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

#include "core/objects/KestObject.h"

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
        return found == m_first.end() ? npos : found->second;
    }

    void push_back(Pointer object) {
        const std::size_t position = m_objects.size();
        T& added = *object;
        m_objects.push_back(std::move(object));
        Take(added, position);
    }

    const_iterator erase(const_iterator where) {
        const std::size_t position = static_cast<std::size_t>(where - m_objects.begin());
        Release(position);
        const auto next = m_objects.erase(where);
        // The later objects moved up one.
        if (position < m_objects.size()) m_stale = true;
        return next;
    }

    void reserve(std::size_t count) { m_objects.reserve(count); }

    // The fill only appends to the plain list, as a loader does; what it adds is indexed.
    template <class Fill>
    bool Append(Fill fill) {
        const std::size_t from = m_objects.size();
        const bool done = fill(m_objects);
        for (std::size_t i = from; i < m_objects.size(); ++i) Take(*m_objects[i], i);
        return done;
    }

private:
    void Take(T& object, std::size_t position) {
        if (object.GetIdWatch() != nullptr) {
            ++m_shared;
            m_stale = true;
            return;
        }
        object.SetIdWatch(this, position);
        if (!m_stale) Index(object.getObjectId(), position);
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
        const std::size_t position = object.GetIdWatchPlace();
        if (!before.isNull()) {
            const auto found = m_first.find(before);
            if (found != m_first.end() && found->second == position) {
                if (m_duplicates > 0) {
                    m_stale = true;
                    return;
                }
                m_first.erase(found);
            }
        }
        Index(object.getObjectId(), position);
    }

    void Index(const AcDbObjectId& id, std::size_t position) const {
        if (id.isNull()) return;
        const auto [found, added] = m_first.emplace(id, position);
        if (added) return;
        ++m_duplicates;
        if (position < found->second) found->second = position;
    }

    void Reindex() const {
        m_first.clear();
        m_duplicates = 0;
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            T& object = *m_objects[i];
            if (IKestIdWatch* watch = object.GetIdWatch(); watch == this)
                object.SetIdWatch(watch, i);
            Index(object.getObjectId(), i);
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
    mutable std::unordered_map<AcDbObjectId, std::size_t> m_first;
    // Entries whose id an earlier entry already had; while any are counted, an erase of an
    // indexed id reads the list again.
    mutable std::size_t m_duplicates = 0;
    mutable bool m_stale = false;
    // Entries whose object another watch already had.
    std::size_t m_shared = 0;
};
