#pragma once
// The collection of one object kind of the kest::core framework: loads, creates, updates,
// reloads and erases its objects through its driver, and keeps them in step with what the
// user does to their entities. Its reactor, attached to every entity of its objects, only
// records which entities appeared, changed or were erased; the owner applies the records
// once per command with Apply. What undo and redo restore is read, not written anew.

#include <memory>
#include <vector>

#include "core/framework/BaseDriver.h"

namespace kest::core {

class CBaseCollectionImpl;
class CBaseDraft;

class CBaseCollection {
public:
    // Takes the driver over.
    CBaseCollection(CBaseDriver* driver, int objectCode);
    CBaseCollection(const CBaseCollection&) = delete;
    CBaseCollection& operator=(const CBaseCollection&) = delete;
    // Takes its reactor off the entities it is still attached to.
    virtual ~CBaseCollection();

    // Called after loading when the collection holds objects: PrepareLoaded, then this.
    virtual void CompleteLoaded() = 0;
    virtual void PrepareLoaded() = 0;
    // One entry per object.
    virtual void GetObjects(std::vector<CBaseObjectHolder*>& objects) const = 0;
    // The holder of that entity, or null.
    virtual CBaseObjectHolder* Find(const AcDbObjectId& id) = 0;
    // A new holder of the kind; the caller owns it until Append takes it.
    virtual CBaseObjectHolder* NewObject(const AcDbObjectId& id) = 0;
    // Takes the holder over; false refuses it.
    virtual bool Append(CBaseObjectHolder* object) = 0;
    virtual void OnObjectUpdated(CBaseObjectHolder* object) = 0;
    // The object's entity was erased: the collection drops the holder.
    virtual void OnObjectErased(CBaseObjectHolder* object) = 0;

    // The read-only flag is not used.
    virtual bool Load(const AcDbObjectIdArray& ids, bool readOnly);
    virtual bool CreateObject(CBaseObjectHolder* object);
    virtual bool UpdateObject(CBaseObjectHolder* object);
    virtual bool UpdateObjectWithoutNotify(CBaseObjectHolder* object);
    virtual bool LoadObject(CBaseObjectHolder* object);
    virtual bool EraseObject(CBaseObjectHolder* object);
    virtual bool EraseObjectWithoutNotify(CBaseObjectHolder* object);

    // Applies what was recorded since the last call, under the command's name; false when
    // an entity could not be opened or written, whose change stays recorded for the next call.
    bool Apply(const CString& command);
    unsigned Size() const;
    bool IsReacted() const;
    int GetChangesCount() const;
    int GetVersion() const;
    int GetObjectCode() const;

protected:
    // Given by the drawing state that registers the collection.
    friend class CBaseDraft;
    friend class CBaseCollectionImpl;

    void SetVersion(int version);
    const CString& GetAppXDataKey() const;
    void SetAppXDataKey(const CString& key);
    int GetAppXDataTag() const;
    void SetAppXDataTag(int tag);
    void RegisterNewObject(const AcDbObjectId& id);

private:
    // The holder takes the collection's identity and becomes the driver's object.
    CBaseDriver& Prepare(CBaseObjectHolder* object);
    bool Attach(const AcDbObjectId& id, bool isNew);
    bool Detach(const AcDbObjectId& id);

    std::unique_ptr<CBaseCollectionImpl> m_impl;
};

}  // namespace kest::core
