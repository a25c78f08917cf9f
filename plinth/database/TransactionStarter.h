#pragma once
// A transaction of the current document for the time of a scope, ended or aborted when
// the scope ends unless that was done already.

#include "platform/db/objects/Object.h"

namespace cmnAcadDB {

class CTransactionStarter {
public:
    enum DestructType : int { kAbortTransaction = 0, kEndTransaction = 1 };

    explicit CTransactionStarter(DestructType type = kEndTransaction);
    ~CTransactionStarter();
    CTransactionStarter(const CTransactionStarter&) = delete;
    CTransactionStarter& operator=(const CTransactionStarter& other);

    // The object obtained last is remembered and closed before the transaction ends.
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                bool openErased = false);
    Acad::ErrorStatus endTransaction();
    Acad::ErrorStatus abortTransaction();

private:
    void closeLastObject();

    AcDbObject* m_lastObject = nullptr;
    DestructType m_destructType;
    bool m_finished = false;
};

}  // namespace cmnAcadDB
