#pragma once
// The drawing objects of one kind in one drawing, with the kind's driver and the loader that
// fills the collection when the drawing is opened; both are owned. Objects are shared: one
// stays alive while a caller holds it. The Find operations set the current position that the
// operations after them use; before the first Find that succeeds there is none. A Find by id
// reads the list's index, so the session's reactors may ask it for every entity they hear of.

#include <cstddef>
#include <memory>

#include "core/collections/KestLoader.h"
#include "core/collections/KestObjectList.h"
#include "core/drivers/KestDriver.h"

template <class T, template <class...> class Container>
class CKestCollection {
public:
    using Pointer = std::shared_ptr<T>;
    using Objects = CKestObjectList<T, Container>;

    CKestCollection() = default;
    CKestCollection(const CKestCollection&) = delete;
    CKestCollection& operator=(const CKestCollection&) = delete;
    virtual ~CKestCollection() = default;

    virtual bool Find(const AcDbObjectId& id) {
        const std::size_t position = m_objects.PositionOf(id);
        if (position == Objects::npos) return false;
        m_current = position;
        return true;
    }

    // The very object the pointer holds, not an equal one.
    virtual bool Find(const Pointer& object) {
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            if (m_objects[i].get() != object.get()) continue;
            m_current = i;
            return true;
        }
        return false;
    }

    // Draws the new object and writes it; on failure what Draw made is erased again.
    virtual bool CreateObject(const Pointer& object) {
        if (object == nullptr || m_driver == nullptr) return false;
        m_driver->SetObject(object.get());
        if (!m_driver->Draw()) return false;
        if (m_driver->Update() && m_driver->UpdateGrafix()) {
            m_objects.push_back(object);
            return true;
        }
        m_driver->Erase();
        return false;
    }

    // Writes the collection's own object of the same id.
    // A refused write (a locked layer, an entity held open) leaves the object as its entity
    // is, so that the change it was given reaches neither a later write nor what reads it.
    virtual bool UpdateObject(T* object) {
        if (object == nullptr || m_driver == nullptr || !Find(object->getObjectId())) return false;
        m_driver->SetObject(m_objects[m_current].get());
        if (m_driver->Update()) return true;
        ReadBackHeld(object->getObjectId());
        return false;
    }

    virtual bool EraseObject(T* object) {
        if (object == nullptr || m_driver == nullptr || !Find(object->getObjectId())) return false;
        m_driver->SetObject(m_objects[m_current].get());
        if (!m_driver->Erase()) return false;
        // The position keeps its index: it now stands at the next object, or past the last.
        m_objects.erase(m_objects.begin() + m_current);
        return true;
    }

    virtual bool Load() {
        if (m_driver == nullptr || m_loader == nullptr) return false;
        return m_objects.Append([this](typename CKestLoader<T>::Objects& objects) {
            return m_loader->Load(objects, m_driver.get());
        });
    }

    // A new object read from the entity, for the caller; the collection does not keep it.
    virtual bool LoadObject(const AcDbObjectId& id, T*& object) {
        object = nullptr;
        if (m_driver == nullptr) return false;
        auto loaded = std::make_unique<T>(id);
        m_driver->SetObject(loaded.get());
        const bool done = m_driver->Load();
        m_driver->SetObject(nullptr);
        if (!done) return false;
        object = loaded.release();
        return true;
    }

    // Writes exactly this object, with no search.
    virtual bool UpdateObjectDirect(T* object) {
        if (object == nullptr || m_driver == nullptr) return false;
        m_driver->SetObject(object);
        return m_driver->Update();
    }

    // Null when no Find has set the position yet or it stands past the last object.
    T* GetCurrent() const {
        return m_current < m_objects.size() ? m_objects[m_current].get() : nullptr;
    }

    std::size_t GetCount() const { return m_objects.size(); }

    void SetDriver(CKestDriver* driver) { m_driver.reset(driver); }
    void SetLoader(CKestLoader<T>* loader) { m_loader.reset(loader); }
    CKestDriver* GetDriver() const { return m_driver.get(); }

protected:
    // The held object of the entity takes what a fresh read of the entity gives; null when none
    // is held or the entity does not read.
    T* ReadBackHeld(const AcDbObjectId& id) {
        if (!Find(id)) return nullptr;
        T* held = GetCurrent();
        T* read = nullptr;
        if (!LoadObject(id, read)) return nullptr;
        const std::unique_ptr<T> loaded(read);
        *held = *loaded;
        return held;
    }

    // The shared pointer of the object of the id, or null; the position is left alone.
    Pointer FindPointer(const AcDbObjectId& id) const {
        const std::size_t position = m_objects.PositionOf(id);
        return position == Objects::npos ? nullptr : m_objects[position];
    }

    // For a derived Find that knows the position; an index past the last object clears it.
    void SetCurrent(std::size_t index) { m_current = index; }

    Objects m_objects;

private:
    static constexpr std::size_t kUnset = static_cast<std::size_t>(-1);

    // An index, so that adding objects does not leave it dangling.
    std::size_t m_current = kUnset;
    std::unique_ptr<CKestLoader<T>> m_loader;
    std::unique_ptr<CKestDriver> m_driver;
};
