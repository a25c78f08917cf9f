#pragma once
// An opened object that closes itself when the holder goes out of scope.

#include "platform/db/objects/Open.h"

class AcDbEntity;

template <class T>
class AcDbObjectPointer {
public:
    AcDbObjectPointer() = default;
    AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                      bool openErased = false) {
        open(id, mode, openErased);
    }
    ~AcDbObjectPointer() { close(); }
    AcDbObjectPointer(const AcDbObjectPointer&) = delete;
    AcDbObjectPointer& operator=(const AcDbObjectPointer&) = delete;

    Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                           bool openErased = false) {
        close();
        m_status = acdbOpenObject(m_object, id, mode, openErased);
        return m_status;
    }
    Acad::ErrorStatus openStatus() const { return m_status; }
    T* object() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }
    // Takes a new object, not yet in a database, that the holder deletes unless it is
    // added to one.
    Acad::ErrorStatus create() {
        close();
        m_object = new T;
        m_owned = true;
        m_status = Acad::eOk;
        return m_status;
    }
    Acad::ErrorStatus acquire(T*& object) {
        close();
        m_object = object;
        m_owned = object != nullptr && object->objectId().isNull();
        object = nullptr;
        m_status = m_object != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
        return m_status;
    }
    Acad::ErrorStatus release(T*& object) {
        object = m_object;
        m_object = nullptr;
        m_owned = false;
        m_status = Acad::eNullObjectPointer;
        return Acad::eOk;
    }
    Acad::ErrorStatus close() {
        Acad::ErrorStatus es = Acad::eOk;
        if (m_object != nullptr) {
            if (m_owned && m_object->objectId().isNull())
                delete m_object;
            else
                es = m_object->close();
        }
        m_object = nullptr;
        m_owned = false;
        m_status = Acad::eNullObjectPointer;
        return es;
    }

private:
    T* m_object = nullptr;
    bool m_owned = false;
    Acad::ErrorStatus m_status = Acad::eNullObjectPointer;
};

using AcDbEntityPointer = AcDbObjectPointer<AcDbEntity>;
