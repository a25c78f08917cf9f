#pragma once
// Transient database reactors: objects of the program that a database tells of what
// happens to the objects it holds and to its header variables while both live.

#include <functional>
#include <initializer_list>

#include "platform/db/objects/Object.h"

class AcDbDatabase;

class AcDbDatabaseReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor);

    // Added to the database, still open for write.
    virtual void objectAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    // Undo took back its adding; redo added it again.
    virtual void objectUnAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    virtual void objectReAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    // The first change after the object was opened for write.
    virtual void objectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    // The changed or new object is being closed, or undo or redo put it back.
    virtual void objectModified(const AcDbDatabase* dwg, const AcDbObject* dbObj);
    // Erased, or unerased when `pErased` is false.
    virtual void objectErased(const AcDbDatabase* dwg, const AcDbObject* dbObj,
                              Adesk::Boolean pErased = true);
    virtual void headerSysVarWillChange(const AcDbDatabase* dwg, const ACHAR* name);
    virtual void headerSysVarChanged(const AcDbDatabase* dwg, const ACHAR* name,
                                     Adesk::Boolean bSuccess);
    virtual void proxyResurrectionCompleted(const AcDbDatabase* dwg, const ACHAR* appname,
                                            AcDbObjectIdArray& objects);
    // The database is being deleted.
    virtual void goodbye(const AcDbDatabase* dwg);
};

namespace platform::db {

// Makes a change of header variables, telling the reactors before and after it, the result
// saying whether the change was taken.
Acad::ErrorStatus ChangeHeader(const AcDbDatabase& database,
                               std::initializer_list<const ACHAR*> names,
                               const std::function<Acad::ErrorStatus()>& change);

}  // namespace platform::db
