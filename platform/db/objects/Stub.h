#pragma once
// What an object id points to: the database's entry for one handle. It owns the object
// once the object has been read or added; an entry made for a handle that is referred to
// before its object is read holds no object until then.

#include <memory>

#include "platform/db/ids/Handle.h"

class AcDbDatabase;
class AcDbObject;

namespace platform::db {
class DatabaseAccess;
}  // namespace platform::db

class AcDbStub {
public:
    AcDbStub(AcDbDatabase* database, AcDbHandle handle);
    ~AcDbStub();
    AcDbStub(const AcDbStub&) = delete;
    AcDbStub& operator=(const AcDbStub&) = delete;

    AcDbDatabase* database() const { return m_database; }
    AcDbHandle handle() const { return m_handle; }
    AcDbObject* object() const { return m_object.get(); }
    bool hasObject() const { return m_object != nullptr; }
    bool isErased() const { return m_erased; }
    void setErased(bool erased) { m_erased = erased; }

    void adopt(std::unique_ptr<AcDbObject> object);
    std::unique_ptr<AcDbObject> release();

private:
    // Moves an entry given a handle afresh while reading, when the file names that handle.
    friend class platform::db::DatabaseAccess;

    AcDbDatabase* m_database;
    AcDbHandle m_handle;
    std::unique_ptr<AcDbObject> m_object;
    bool m_erased = false;
};
