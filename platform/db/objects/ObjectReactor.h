#pragma once
// Transient reactors: objects of the program that an object tells of what happens to it
// while both live. Nothing of them is saved. An entity reactor hears the same as an object
// reactor; the host tells entities' reactors of their graphics besides.

#include "platform/db/objects/Object.h"

class AcDbEntity;

class AcDbObjectReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbObjectReactor);

    virtual void cancelled(const AcDbObject* dbObj);
    virtual void copied(const AcDbObject* dbObj, const AcDbObject* newObj);
    // Erased, or unerased when `erasing` is false.
    virtual void erased(const AcDbObject* dbObj, Adesk::Boolean erasing = true);
    // The object is being deleted.
    virtual void goodbye(const AcDbObject* dbObj);
    // The first change after the object was opened for write.
    virtual void openedForModify(const AcDbObject* dbObj);
    // The changed object is being closed; also for a change that undo or redo brought back,
    // the object then saying isUndoing.
    virtual void modified(const AcDbObject* dbObj);
    virtual void subObjModified(const AcDbObject* dbObj, const AcDbObject* subObj);
    virtual void modifyUndone(const AcDbObject* dbObj);
    virtual void modifiedXData(const AcDbObject* dbObj);
    // Undo took back the object's adding; redo added it again.
    virtual void unappended(const AcDbObject* dbObj);
    virtual void reappended(const AcDbObject* dbObj);
    // After `modified`, once the object is closed.
    virtual void objectClosed(const AcDbObjectId objId);
};

class AcDbEntityReactor : public AcDbObjectReactor {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntityReactor);

    virtual void modifiedGraphics(const AcDbEntity* dbEnt);
    virtual void dragCloneToBeDeleted(const AcDbEntity* pOriginalObj, const AcDbEntity* pClone);
};
