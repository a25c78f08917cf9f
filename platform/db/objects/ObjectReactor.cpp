#include "platform/db/objects/ObjectReactor.h"

#include <algorithm>

#include "platform/db/objects/imp/ReactorList.h"

ACDB_DEFINE_ABSTRACT_CLASS(AcDbObjectReactor, AcRxObject)
ACDB_DEFINE_ABSTRACT_CLASS(AcDbEntityReactor, AcDbObjectReactor)

void AcDbObjectReactor::cancelled(const AcDbObject*) {}
void AcDbObjectReactor::copied(const AcDbObject*, const AcDbObject*) {}
void AcDbObjectReactor::erased(const AcDbObject*, Adesk::Boolean) {}
void AcDbObjectReactor::goodbye(const AcDbObject*) {}
void AcDbObjectReactor::openedForModify(const AcDbObject*) {}
void AcDbObjectReactor::modified(const AcDbObject*) {}
void AcDbObjectReactor::subObjModified(const AcDbObject*, const AcDbObject*) {}
void AcDbObjectReactor::modifyUndone(const AcDbObject*) {}
void AcDbObjectReactor::modifiedXData(const AcDbObject*) {}
void AcDbObjectReactor::unappended(const AcDbObject*) {}
void AcDbObjectReactor::reappended(const AcDbObject*) {}
void AcDbObjectReactor::objectClosed(const AcDbObjectId) {}
void AcDbEntityReactor::modifiedGraphics(const AcDbEntity*) {}
void AcDbEntityReactor::dragCloneToBeDeleted(const AcDbEntity*, const AcDbEntity*) {}

void AcDbObject::addReactor(AcDbObjectReactor* reactor) const {
    platform::db::AddReactorOnce(m_transientReactors, reactor);
}

Acad::ErrorStatus AcDbObject::removeReactor(AcDbObjectReactor* reactor) const {
    const auto found = std::find(m_transientReactors.begin(), m_transientReactors.end(), reactor);
    if (found == m_transientReactors.end()) return Acad::eKeyNotFound;
    m_transientReactors.erase(found);
    return Acad::eOk;
}
