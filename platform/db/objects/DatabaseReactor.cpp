#include "platform/db/objects/DatabaseReactor.h"

#include <algorithm>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/database/imp/TellReactors.h"
#include "platform/db/objects/imp/ReactorList.h"

ACDB_DEFINE_ABSTRACT_CLASS(AcDbDatabaseReactor, AcRxObject)

void AcDbDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectUnAppended(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectReAppended(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean) {}
void AcDbDatabaseReactor::headerSysVarWillChange(const AcDbDatabase*, const ACHAR*) {}
void AcDbDatabaseReactor::headerSysVarChanged(const AcDbDatabase*, const ACHAR*, Adesk::Boolean) {}
void AcDbDatabaseReactor::proxyResurrectionCompleted(const AcDbDatabase*, const ACHAR*,
                                                     AcDbObjectIdArray&) {}
void AcDbDatabaseReactor::goodbye(const AcDbDatabase*) {}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const { m_reactors.add(reactor); }

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const { m_reactors.remove(reactor); }

namespace platform::db {

Acad::ErrorStatus ChangeHeader(const AcDbDatabase& database,
                               std::initializer_list<const ACHAR*> names,
                               const std::function<Acad::ErrorStatus()>& change) {
    for (const ACHAR* name : names)
        TellDatabaseReactors(&database, [&](AcDbDatabaseReactor& reactor) {
            reactor.headerSysVarWillChange(&database, name);
        });
    const Acad::ErrorStatus es = change();
    for (const ACHAR* name : names)
        TellDatabaseReactors(&database, [&](AcDbDatabaseReactor& reactor) {
            reactor.headerSysVarChanged(&database, name, es == Acad::eOk);
        });
    return es;
}

}  // namespace platform::db
