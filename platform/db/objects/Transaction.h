#pragma once
// Transactions: objects obtained through a transaction stay open until it ends, and an
// aborted transaction puts back every object it changed and erases what it created.
// Transactions nest; what an inner one obtained passes to the outer one when it ends.

#include <vector>

#include "platform/db/ids/AcDb.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/ids/RxObject.h"

class AcDbDatabase;
class AcDbObject;

class AcTransaction {
public:
    explicit AcTransaction(AcDbDatabase* database) : m_database(database) {}

    Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                bool openErased = false);
    int numOpenedObjects() const { return static_cast<int>(m_held.size()); }

private:
    friend class AcDbTransactionManager;

    AcDbDatabase* m_database;
    std::vector<AcDbObjectId> m_held;
    std::vector<AcDbObjectId> m_created;
};

class AcDbTransactionManager : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbTransactionManager);

public:
    explicit AcDbTransactionManager(AcDbDatabase* database) : m_database(database) {}
    ~AcDbTransactionManager() override;

    virtual AcTransaction* startTransaction();
    // eNoActiveTransactions when none is active.
    virtual Acad::ErrorStatus endTransaction();
    virtual Acad::ErrorStatus abortTransaction();
    virtual int numActiveTransactions() const { return static_cast<int>(m_stack.size()); }
    virtual AcTransaction* topTransaction() const;
    // The object of the id from the top transaction: opened through it unless a
    // transaction of the stack holds it already (then changed to write when asked).
    virtual Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                        bool openErased = false);
    // Hands a new object, open for write, to the top transaction to close.
    virtual Acad::ErrorStatus addNewlyCreatedDBRObject(AcDbObject* object, bool add = true);

    // Every object added to the database while a transaction is active belongs to it.
    void noteNewObject(const AcDbObjectId& id);

private:
    AcTransaction* holder(const AcDbObjectId& id) const;

    AcDbDatabase* m_database;
    std::vector<AcTransaction*> m_stack;
};

// The transaction manager of the working database.
AcDbTransactionManager* acdbTransactionManagerPtr();
#define acdbTransactionManager acdbTransactionManagerPtr()
