#pragma once
// The record of one drawing object of the kest::core framework: the entity that carries it,
// the identity the framework stamps on that entity, what a driver is doing with it, its
// extents and the ids of the objects that belong to it. A kind derives from it and
// exchanges its values with the driver through maps.

#include <memory>

#include "core/params/CoreParam.h"
#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Extents.h"

namespace kest::core {

class CBaseCollection;
class CBaseDriver;

class CBaseObjectHolder {
public:
    enum Action { eLoad = 1, eUpdate = 2, eErase = 3, eNone = 4 };

    CBaseObjectHolder();
    // Takes the id unchecked, with its handle and the working drawing's path.
    explicit CBaseObjectHolder(const AcDbObjectId& id);
    CBaseObjectHolder(const CBaseObjectHolder& other);
    CBaseObjectHolder& operator=(const CBaseObjectHolder& other);
    virtual ~CBaseObjectHolder();

    // The bits of CKestObject::DataType the driver writes and reads for this object.
    virtual int GetDataType() = 0;
    // Puts the values of one part into the map.
    virtual void Data2Map(CoreMap& map, int part) = 0;
    // Takes the values of one part from the map; false rejects them.
    virtual bool Map2Data(CoreMap& map, int part) = 0;
    // The application of the parameter text; it must differ from the framework's key,
    // since writing one application's data replaces all of it.
    virtual const CString& XDataKey() const;
    // The item of the first piece of the parameter text; the count is one below it.
    virtual int Tag() const;

    const AcDbObjectId& GetObjectId() const;
    // False, changing nothing, for a null, invalid or erased id.
    bool SetObjectId(const AcDbObjectId& id);
    const AcDbHandle& GetHandle() const;
    CString GetHandleStr() const;
    const CString& GetFilePath() const;
    const AcDbExtents& GetGeomExtents() const;
    void SetGeomExtents(const AcDbExtents& extents);
    Action GetAction() const;
    void SetAction(Action action);
    bool IsObjectAction() const;
    int GetObjectCode() const;
    const AcDbObjectIdArray& GetRelatedObjects() const;
    void SetRelatedObjects(const AcDbObjectIdArray& ids);
    void AppendRelatedObject(const AcDbObjectId& id);

protected:
    // The identity on the entity, given by the collection that handles the object.
    friend class CBaseCollection;
    friend class CBaseDriver;

    const CString& GetAppXDataKey() const;
    void SetAppXDataKey(const CString& key);
    int GetAppXDataTag() const;
    void SetAppXDataTag(int tag);
    void SetObjectCode(int code);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace kest::core
