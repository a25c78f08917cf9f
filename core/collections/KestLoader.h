#pragma once
// Loaders that fill a collection when a drawing is opened: the interface, the loader over a
// per-drawing cache of entity ids by object code, and the loader that finds the entities by
// the kind's extended-data application. Undo recording is off while they load, so a large
// drawing adds nothing to the undo history.

#include <memory>
#include <vector>

#include "core/drivers/KestDriver.h"
#include "platform/base/system/PoolAllocator.h"
#include "platform/base/system/RunPool.h"
#include "platform/db/ids/ObjectId.h"
#include "plinth/database/UndoDisabler.h"
#include "plinth/view/EntitySearch.h"

template <class T>
struct CKestLoader {
    using Objects = std::vector<std::shared_ptr<T>>;

    virtual ~CKestLoader() = default;
    virtual bool Load(Objects& objects, CKestDriver* driver) = 0;

protected:
    // Loads one object of the kind per id, in order, and keeps those that load. False when
    // any failed.
    static bool LoadEach(const AcDbObjectIdArray& ids, Objects& objects, CKestDriver* driver) {
        objects.reserve(objects.size() + ids.length());
        struct Loads {
            explicit Loads(CKestDriver& driver) : driver(driver) { driver.BeginLoads(); }
            ~Loads() { driver.EndLoads(); }
            CKestDriver& driver;
        } const loads(*driver);
        // The run's objects come from one pool: the heap is asked once a chunk, not once an
        // object, at every drawing's open.
        const platform::PoolAllocator<T, platform::RunPool> pool;
        bool all = true;
        for (int i = 0; i < ids.length(); ++i) {
            auto object = std::allocate_shared<T>(pool, ids[i]);
            driver->SetObject(object.get());
            if (driver->Load())
                objects.push_back(std::move(object));
            else
                all = false;
        }
        driver->SetObject(nullptr);
        return all;
    }
};

// What the cache loader needs of a drawing's cache: the ids under an object code, and
// whether it holds any code at all. The main plug-in's per-drawing state fills it from one
// walk of model space.
class IObjectCache {
public:
    virtual ~IObjectCache() = default;
    virtual bool IsEmpty() const = 0;
    // Null when the code has no entry.
    virtual const AcDbObjectIdArray* Find(int objectCode) const = 0;
};

template <class T>
class CCacheLoader : public CKestLoader<T> {
public:
    using typename CKestLoader<T>::Objects;

    // The cache must outlive the loader.
    explicit CCacheLoader(const IObjectCache* cache) : m_cache(cache) {}

    bool Load(Objects& objects, CKestDriver* driver) override {
        if (driver == nullptr) return false;
        if (m_cache == nullptr || m_cache->IsEmpty()) return true;
        const AcDbObjectIdArray* ids = m_cache->Find(T::GetCode());
        // Labels are read for the kind's objects: without any, the walk of the drawing is
        // spared.
        if (ids == nullptr || ids->isEmpty()) return true;
        const cmnAcadDB::CUndoDisabler undoOff;
        if (!driver->LoadLabels()) return false;
        return CKestLoader<T>::LoadEach(*ids, objects, driver);
    }

private:
    const IObjectCache* m_cache;
};

// Finds the kind's entities by its application name. As the cache loader, a drawing without
// objects of the kind loads as empty, and an object that fails to load fails the load.
template <class T>
class CKestXDataLoader : public CKestLoader<T> {
public:
    using typename CKestLoader<T>::Objects;

    bool Load(Objects& objects, CKestDriver* driver) override {
        if (driver == nullptr) return false;
        const cmnAcadDB::CUndoDisabler undoOff;
        // The labels too, or every object would lose its label and get a second one.
        if (!driver->LoadLabels()) return false;
        AcDbObjectIdArray ids;
        if (!cmnAcadDB::getEntities({}, std::vector<CString>{T().XDataKey()}, CString(), ids))
            return true;
        return CKestLoader<T>::LoadEach(ids, objects, driver);
    }
};
