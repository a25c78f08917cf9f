#include "platform/db/objects/ObjectReactor.h"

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

void AcDbObject::addReactor(AcDbObjectReactor* reactor) const { m_transientReactors.add(reactor); }

Acad::ErrorStatus AcDbObject::removeReactor(AcDbObjectReactor* reactor) const {
    return m_transientReactors.remove(reactor) ? Acad::eOk : Acad::eKeyNotFound;
}
