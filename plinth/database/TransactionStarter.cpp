#include "plinth/database/TransactionStarter.h"

#include "platform/db/objects/Transaction.h"
#include "platform/ed/DocManager.h"

namespace cmnAcadDB {
namespace {

// Null when no document is current: then there is no transaction to work with.
AcDbTransactionManager* CurrentManager() {
    const AcApDocument* document = acDocManager->curDocument();
    return document != nullptr ? document->transactionManager() : nullptr;
}

}  // namespace

CTransactionStarter::CTransactionStarter(DestructType type) : m_destructType(type) {
    if (AcDbTransactionManager* manager = CurrentManager()) manager->startTransaction();
}

CTransactionStarter::~CTransactionStarter() {
    if (m_finished) return;
    if (m_destructType == kAbortTransaction)
        abortTransaction();
    else
        endTransaction();
}

CTransactionStarter& CTransactionStarter::operator=(const CTransactionStarter& other) {
    m_lastObject = other.m_lastObject;
    m_destructType = other.m_destructType;
    m_finished = other.m_finished;
    return *this;
}

Acad::ErrorStatus CTransactionStarter::getObject(AcDbObject*& object, AcDbObjectId id,
                                                 AcDb::OpenMode mode, bool openErased) {
    AcDbTransactionManager* manager = CurrentManager();
    if (manager == nullptr) {
        object = nullptr;
        return Acad::eNoDatabase;
    }
    const Acad::ErrorStatus es = manager->getObject(object, id, mode, openErased);
    if (es == Acad::eOk) m_lastObject = object;
    return es;
}

Acad::ErrorStatus CTransactionStarter::endTransaction() {
    closeLastObject();
    m_finished = true;
    AcDbTransactionManager* manager = CurrentManager();
    return manager != nullptr ? manager->endTransaction() : Acad::eNoDatabase;
}

Acad::ErrorStatus CTransactionStarter::abortTransaction() {
    closeLastObject();
    m_finished = true;
    AcDbTransactionManager* manager = CurrentManager();
    return manager != nullptr ? manager->abortTransaction() : Acad::eNoDatabase;
}

void CTransactionStarter::closeLastObject() {
    if (m_lastObject != nullptr) m_lastObject->close();
    m_lastObject = nullptr;
}

}  // namespace cmnAcadDB
