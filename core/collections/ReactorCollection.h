#pragma once
// How an entity reactor hands a collection the changes a user makes to its entities.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

class IReactorCollection {
public:
    virtual ~IReactorCollection() = default;
    // The main entity of every object, from the last object to the first.
    virtual void GetObjectIds(AcDbObjectIdArray& ids) = 0;
    // An object has the id and its driver is working on it.
    virtual bool HasData(const AcDbObjectId& id) = 0;
    virtual bool UpdateData(const AcDbObjectId& id) = 0;
    // An undo or a redo brought the entity back as the kind had written it, with what it
    // drew: by default taken in as any change.
    virtual bool TakeBackData(const AcDbObjectId& id) { return UpdateData(id); }
    // An undo or a redo brought an erased or undone entity back with what it drew: by default
    // taken in as any new one.
    virtual bool TakeBackAdded(const AcDbObjectId& id) { return AddData(id); }
    // Around the updates of one command's end: a kind whose objects meet each other relates
    // them once all stand where the command left them.
    virtual void BeginUpdates() {}
    virtual void EndUpdates() {}
    // Around a run of take-ins that only read the drawing (the entities a command's end brings
    // back or adds, what an undo or a redo changed): a kind whose take-ins of these only read
    // may read once meanwhile what all of them read.
    virtual void BeginReadRun() {}
    virtual void EndReadRun() {}
    virtual bool AddData(const AcDbObjectId& id) = 0;
    virtual bool EraseData(const AcDbObjectId& id) = 0;
    // The display name of the kind, when the id is one of the collection's objects.
    virtual bool GetObjectHint(const AcDbObjectId& id, CString& hint) = 0;
};
