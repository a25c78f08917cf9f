#include "platform/db/objects/Transaction.h"

#include <algorithm>

#include "platform/db/database/Database.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"

using platform::db::ObjectAccess;

ACDB_DEFINE_ABSTRACT_CLASS(AcDbTransactionManager, AcRxObject)

Acad::ErrorStatus AcTransaction::getObject(AcDbObject*& object, AcDbObjectId id,
                                           AcDb::OpenMode mode, bool openErased) {
    object = nullptr;
    if (m_database == nullptr) return Acad::eNoDatabase;
    return m_database->transactionManager()->getObject(object, id, mode, openErased);
}

AcDbTransactionManager::~AcDbTransactionManager() {
    for (AcTransaction* transaction : m_stack) delete transaction;
}

AcTransaction* AcDbTransactionManager::startTransaction() {
    m_stack.push_back(new AcTransaction(m_database));
    return m_stack.back();
}

AcTransaction* AcDbTransactionManager::topTransaction() const {
    return m_stack.empty() ? nullptr : m_stack.back();
}

AcTransaction* AcDbTransactionManager::holder(const AcDbObjectId& id) const {
    for (AcTransaction* transaction : m_stack)
        if (std::find(transaction->m_held.begin(), transaction->m_held.end(), id) !=
            transaction->m_held.end())
            return transaction;
    return nullptr;
}

Acad::ErrorStatus AcDbTransactionManager::endTransaction() {
    if (m_stack.empty()) return Acad::eNoActiveTransactions;
    AcTransaction* ended = m_stack.back();
    m_stack.pop_back();
    if (!m_stack.empty()) {
        AcTransaction* outer = m_stack.back();
        outer->m_held.insert(outer->m_held.end(), ended->m_held.begin(), ended->m_held.end());
        outer->m_created.insert(outer->m_created.end(), ended->m_created.begin(),
                                ended->m_created.end());
    } else {
        for (const AcDbObjectId& id : ended->m_held)
            if (id.isValid()) ObjectAccess::releaseTransactionHold(*id.stub()->object(), false);
    }
    delete ended;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::abortTransaction() {
    if (m_stack.empty()) return Acad::eNoActiveTransactions;
    AcTransaction* aborted = m_stack.back();
    m_stack.pop_back();
    for (auto id = aborted->m_held.rbegin(); id != aborted->m_held.rend(); ++id)
        if (id->isValid()) ObjectAccess::releaseTransactionHold(*id->stub()->object(), true);
    for (const AcDbObjectId& id : aborted->m_created)
        if (id.isValid()) ObjectAccess::setErased(*id.stub()->object(), true);
    delete aborted;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::getObject(AcDbObject*& object, AcDbObjectId id,
                                                    AcDb::OpenMode mode, bool openErased) {
    object = nullptr;
    if (m_stack.empty()) return Acad::eNoActiveTransactions;
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.isValid()) return Acad::eUnknownHandle;
    if (id.database() != m_database) return Acad::eWrongDatabase;
    if (id.isErased() && !openErased) return Acad::eWasErased;
    AcDbObject* found = id.stub()->object();
    if (holder(id) != nullptr) {
        if (mode == AcDb::kForWrite && !ObjectAccess::heldByTransactionForWrite(*found))
            if (const Acad::ErrorStatus es = found->upgradeOpen(); es != Acad::eOk) return es;
        object = found;
        return Acad::eOk;
    }
    if (const Acad::ErrorStatus es = ObjectAccess::open(*found, mode, true); es != Acad::eOk)
        return es;
    m_stack.back()->m_held.push_back(id);
    object = found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::addNewlyCreatedDBRObject(AcDbObject* object, bool add) {
    if (object == nullptr) return Acad::eNullObjectPointer;
    if (m_stack.empty()) return Acad::eNoActiveTransactions;
    const AcDbObjectId id = object->objectId();
    if (id.isNull()) return Acad::eNotInDatabase;
    std::vector<AcDbObjectId>& held = m_stack.back()->m_held;
    if (!add) {
        held.erase(std::remove(held.begin(), held.end(), id), held.end());
        return Acad::eOk;
    }
    if (holder(id) != nullptr) return Acad::eOk;
    if (!object->isWriteEnabled()) return Acad::eNotOpenForWrite;
    ObjectAccess::handOverToTransaction(*object);
    held.push_back(id);
    return Acad::eOk;
}

void AcDbTransactionManager::noteNewObject(const AcDbObjectId& id) {
    if (!m_stack.empty()) m_stack.back()->m_created.push_back(id);
}

AcDbTransactionManager* acdbTransactionManagerPtr() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    return database != nullptr ? database->transactionManager() : nullptr;
}
