#pragma once
// Connects one cell object with its drawing entity: makes, rewrites, erases and reads it
// back, and keeps on it the extended data by which the cellar finds its entities again.
// A driver lives for one operation; the object, the context name and the displacement stay
// the caller's.

#include <memory>

#include "dezudi/layout/objects/CellObject.h"
#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"
#include "platform/ge/Vector2d.h"

namespace dezudi::drawing {

// The application of the object kind records and the host entry's key text.
inline constexpr wchar_t kObjectKey[] = L"DEZUDI_CELL_BASE_OBJECT_KEY";
inline constexpr wchar_t kCellarMark[] = L"PROF_HANDLE";
inline constexpr wchar_t kCellMark[] = L"KEST_DEZUDI";
// Tags of the host entry under the context name.
inline constexpr int kHostKindTag = 7500;
inline constexpr int kHostKeyTag = 7501;

}  // namespace dezudi::drawing

class CCellObjectDriver {
public:
    CCellObjectDriver(const CString* contextName, CCellObject* object, const CString& cellarGuid,
                      const CString& cellHandle, const AcGeVector2d* displacement);
    CCellObjectDriver(const CCellObjectDriver&) = delete;
    CCellObjectDriver& operator=(const CCellObjectDriver&) = delete;
    virtual ~CCellObjectDriver() = default;

    // The driver of the object's kind; null for kinds that have no entity.
    static std::unique_ptr<CCellObjectDriver> Make(const CString* contextName, CCellObject* object,
                                                   const CString& cellarGuid,
                                                   const CString& cellHandle,
                                                   const AcGeVector2d* displacement);

    // Reads the entity into the object; false when it is not this cell's.
    virtual bool Load();
    // The object's pending action: None, Create, Update or Erase.
    virtual bool ApplyAction();
    // The object's data into the entity, or the entity's properties into the object.
    virtual bool UpdateGrafix(bool store);
    virtual bool Serialize(bool store);
    virtual bool SerializeXData(bool store);
    virtual bool SerializeGrafix(bool store);
    virtual bool Create() = 0;
    // An entity already erased counts as done.
    virtual bool Erase();
    // 45 text, 46 line, 47 block reference, 54 note, -1 any other kind.
    virtual int GetGrafixKind() const;

protected:
    virtual bool WriteGrafix() = 0;
    virtual bool ReadGrafix() = 0;
    // The record of the object's kind under the object key application.
    virtual bool WriteKindXData(AcDbObject* entity);
    virtual bool ReadKindXData(const AcDbObject* entity);

    dezudi::Action Pending() const { return m_object->ShowAction(); }
    // The displacement while an update is pending, else none.
    AcGeVector2d Shift() const;
    // Adds a new entity to model space and records its id; destroys it when that fails.
    bool AddEntity(AcDbEntity* entity);

    CCellObject* m_object;

private:
    const CString* m_contextName;
    CString m_cellarGuid;
    CString m_cellHandle;
    const AcGeVector2d* m_displacement;
};
