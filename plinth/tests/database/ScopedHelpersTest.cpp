#include <gtest/gtest.h>

#include <vector>

#include "platform/db/data/ResBuf.h"
#include "platform/db/objects/Transaction.h"
#include "platform/ed/documents/DocManagerReactor.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "plinth/database/CustomAutoPtr.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/TransactionStarter.h"
#include "plinth/database/UndoDisabler.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using cmnAcadDB::CDocLocker;
using cmnAcadDB::CTransactionStarter;
using cmnAcadDB::CUndoDisabler;

class ScopedHelpers : public DocumentSession {};

TEST_F(ScopedHelpers, DocLockerLocksTheCurrentDocumentForWriteAndUnlocksThatOne) {
    acDocManager->unlockDocument(document);
    AcApDocument* other = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf");
    {
        CDocLocker locker;
        EXPECT_EQ(document->myLockMode(), AcAp::kWrite);
        ASSERT_EQ(acDocManager->setCurDocument(other), Acad::eOk);
    }
    EXPECT_EQ(document->myLockMode(), AcAp::kNotLocked);
    EXPECT_EQ(other->myLockMode(), AcAp::kNotLocked);
}

TEST_F(ScopedHelpers, DocLockerLetsTheDrawingBeChanged) {
    const AcDbObjectId line = addLine(db());
    acDocManager->unlockDocument(document);
    {
        AcDbObjectPointer<AcDbEntity> refused(line, AcDb::kForWrite);
        EXPECT_EQ(refused.openStatus(), Acad::eLockViolation);
    }
    CDocLocker locker;
    AcDbObjectPointer<AcDbEntity> allowed(line, AcDb::kForWrite);
    EXPECT_EQ(allowed.openStatus(), Acad::eOk);
}

TEST_F(ScopedHelpers, DocLockerLocksTheDocumentNamedThoughAnotherIsCurrent) {
    acDocManager->unlockDocument(document);
    AcApDocument* other = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf");
    ASSERT_EQ(acDocManager->curDocument(), document);
    {
        CDocLocker locker(other);
        EXPECT_EQ(other->myLockMode(), AcAp::kWrite);
        EXPECT_EQ(document->myLockMode(), AcAp::kNotLocked);
    }
    EXPECT_EQ(other->myLockMode(), AcAp::kNotLocked);
}

// A refused lock leaves the lock held before in place.
TEST_F(ScopedHelpers, DocLockerRefusedLetsGoOfNothing) {
    struct Vetoing : AcApDocManagerReactor {
        void documentLockModeWillChange(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode,
                                        AcAp::DocLockMode, const ACHAR*) override {
            if (on) veto();
        }
        bool on = true;
    } vetoing;
    const AcAp::DocLockMode before = document->myLockMode();
    acDocManager->addReactor(&vetoing);
    { CDocLocker locker; }
    vetoing.on = false;
    acDocManager->removeReactor(&vetoing);
    EXPECT_EQ(document->myLockMode(), before);
}

TEST_F(ScopedHelpers, DocLockerWithoutADocumentDoesNothing) {
    acDocManager->closeAll();
    CDocLocker locker;
    EXPECT_EQ(acDocManager->curDocument(), nullptr);
}

int ActiveTransactions(AcDbDatabase* database) {
    return database->transactionManager()->numActiveTransactions();
}

double LineStartX(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
    return line->startPoint().x;
}

void MoveStart(CTransactionStarter& transaction, const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(transaction.getObject(object, id, AcDb::kForWrite), Acad::eOk);
    AcDbLine::cast(object)->setStartPoint(AcGePoint3d(5, 0, 0));
}

TEST_F(ScopedHelpers, TransactionEndsOrAbortsAtTheEndOfTheScopeByItsType) {
    const AcDbObjectId line = addLine(db());
    {
        CTransactionStarter transaction(CTransactionStarter::kAbortTransaction);
        EXPECT_EQ(ActiveTransactions(db()), 1);
        MoveStart(transaction, line);
    }
    EXPECT_EQ(ActiveTransactions(db()), 0);
    EXPECT_EQ(LineStartX(line), 0.0);
    {
        CTransactionStarter transaction;
        MoveStart(transaction, line);
    }
    EXPECT_EQ(ActiveTransactions(db()), 0);
    EXPECT_EQ(LineStartX(line), 5.0);
}

TEST_F(ScopedHelpers, AnExplicitEndOrAbortIsNotRepeatedByTheDestructor) {
    const AcDbObjectId line = addLine(db());
    db()->transactionManager()->startTransaction();
    {
        CTransactionStarter transaction;
        MoveStart(transaction, line);
        EXPECT_EQ(transaction.endTransaction(), Acad::eOk);
        EXPECT_EQ(ActiveTransactions(db()), 1);
    }
    // The outer transaction is still there: the destructor ended nothing more.
    EXPECT_EQ(ActiveTransactions(db()), 1);
    {
        CTransactionStarter transaction;
        EXPECT_EQ(transaction.abortTransaction(), Acad::eOk);
    }
    EXPECT_EQ(ActiveTransactions(db()), 1);
    EXPECT_EQ(db()->transactionManager()->endTransaction(), Acad::eOk);
    EXPECT_EQ(LineStartX(line), 5.0);
}

TEST_F(ScopedHelpers, TransactionRemembersOnlyTheObjectObtainedLastAndKeepsItOnFailure) {
    const AcDbObjectId first = addLine(db());
    const AcDbObjectId second = addLine(db());
    CTransactionStarter transaction;
    AcDbObject* object = nullptr;
    ASSERT_EQ(transaction.getObject(object, first, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(transaction.getObject(object, second, AcDb::kForWrite), Acad::eOk);
    AcDbObject* missing = nullptr;
    EXPECT_EQ(transaction.getObject(missing, AcDbObjectId(), AcDb::kForRead), Acad::eNullObjectId);
    EXPECT_EQ(transaction.endTransaction(), Acad::eOk);
    AcDbObjectPointer<AcDbEntity> reopened(second, AcDb::kForWrite);
    EXPECT_EQ(reopened.openStatus(), Acad::eOk);
}

TEST_F(ScopedHelpers, TransactionGoesToTheDocumentCurrentWhenEachCallRuns) {
    AcApDocument* other = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf");
    CTransactionStarter transaction;
    ASSERT_EQ(acDocManager->setCurDocument(other), Acad::eOk);
    EXPECT_EQ(transaction.endTransaction(), Acad::eNoActiveTransactions);
    ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
    EXPECT_EQ(db()->transactionManager()->endTransaction(), Acad::eOk);
}

TEST_F(ScopedHelpers, TransactionWithoutADocumentRefusesInsteadOfFailingHard) {
    const AcDbObjectId line;
    acDocManager->closeAll();
    CTransactionStarter transaction;
    AcDbObject* object = nullptr;
    EXPECT_EQ(transaction.getObject(object, line, AcDb::kForRead), Acad::eNoDatabase);
    EXPECT_EQ(transaction.endTransaction(), Acad::eNoDatabase);
}

TEST_F(ScopedHelpers, NestedUndoDisablersKeepRecordingOffUntilTheOutermostEnds) {
    ASSERT_TRUE(db()->undoRecording());
    {
        CUndoDisabler outer;
        EXPECT_FALSE(db()->undoRecording());
        { CUndoDisabler inner; }
        EXPECT_FALSE(db()->undoRecording());
    }
    EXPECT_TRUE(db()->undoRecording());
}

TEST_F(ScopedHelpers, UndoDisablerLeavesRecordingOffWhenItWasOffBefore) {
    db()->disableUndoRecording(true);
    { CUndoDisabler disabler; }
    EXPECT_FALSE(db()->undoRecording());
}

TEST_F(ScopedHelpers, UndoDisablerLeavesAnotherWorkingDatabaseAlone) {
    AcApDocument* other = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf");
    other->database()->disableUndoRecording(true);
    {
        CUndoDisabler disabler;
        ASSERT_EQ(acDocManager->setCurDocument(other), Acad::eOk);
    }
    EXPECT_FALSE(other->database()->undoRecording());
    EXPECT_FALSE(db()->undoRecording());
}

TEST_F(ScopedHelpers, UndoDisablerWithoutAWorkingDatabaseDoesNothing) {
    acDocManager->closeAll();
    CUndoDisabler disabler;
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

// Records what the freeing routine was given.
std::vector<int*> freed;
void Free(int* pointer) { freed.push_back(pointer); }
using IntHolder = cmnSP::CCustomAutoPtr<int, void (*)(int*)>;

class CustomAutoPtrs : public testing::Test {
protected:
    CustomAutoPtrs() { freed.clear(); }
    int a = 1;
    int b = 2;
};

TEST_F(CustomAutoPtrs, ResetFreesTheHeldPointerUnlessItIsTheSame) {
    {
        IntHolder holder(&a, Free);
        holder.Reset(&a);
        EXPECT_TRUE(freed.empty());
        holder.Reset(&b);
        EXPECT_EQ(freed, std::vector<int*>{&a});
        EXPECT_EQ(static_cast<int*>(holder), &b);
    }
    EXPECT_EQ(freed, (std::vector<int*>{&a, &b}));
}

TEST_F(CustomAutoPtrs, ReleaseHandsThePointerOutUnfreed) {
    IntHolder holder(&a, Free);
    EXPECT_EQ(holder.Release(), &a);
    EXPECT_EQ(static_cast<int*>(holder), nullptr);
    holder.Reset(&b);
    // The routine sees the null that was held, as the platform's routines accept.
    EXPECT_EQ(freed, std::vector<int*>{nullptr});
}

TEST_F(CustomAutoPtrs, AddressOfFreesFirstSoAPlatformCallCanWriteANewPointer) {
    IntHolder holder(&a, Free);
    int** slot = &holder;
    EXPECT_EQ(freed, std::vector<int*>{&a});
    *slot = &b;
    EXPECT_EQ(static_cast<int*>(holder), &b);
}

TEST_F(CustomAutoPtrs, CopyingAndAssigningMoveThePointer) {
    IntHolder source(&a, Free);
    IntHolder copy(source);
    EXPECT_EQ(static_cast<int*>(source), nullptr);
    EXPECT_EQ(static_cast<int*>(copy), &a);
    IntHolder target(&b, Free);
    target = copy;
    EXPECT_EQ(freed, std::vector<int*>{&b});
    EXPECT_EQ(static_cast<int*>(target), &a);
    EXPECT_EQ(static_cast<int*>(copy), nullptr);
}

TEST_F(CustomAutoPtrs, AssigningTheSamePointerLeavesBothHoldingIt) {
    IntHolder first(&a, Free);
    IntHolder second(nullptr, Free);
    second.Reset(&a);
    second = first;
    EXPECT_EQ(static_cast<int*>(first), &a);
    EXPECT_EQ(static_cast<int*>(second), &a);
    first.Release();
}

TEST(AcadStringAutoPtr, OnlyTheCopyFreesTheBuffer) {
    wchar_t* text = nullptr;
    ASSERT_EQ(acutNewString(L"труба", text), Acad::eOk);
    cmnSP::CAcadStringAutoPtr source(text);
    cmnSP::CAcadStringAutoPtr copy(source);
    EXPECT_EQ(static_cast<wchar_t*>(source), nullptr);
    EXPECT_STREQ(copy, L"труба");
    cmnSP::CAcadStringAutoPtr assigned;
    assigned = copy;
    EXPECT_EQ(static_cast<wchar_t*>(copy), nullptr);
    EXPECT_STREQ(assigned, L"труба");
}

TEST(AcadStringAutoPtr, TakesABufferAPlatformCallWrites) {
    cmnSP::CAcadStringAutoPtr buffer;
    ASSERT_EQ(acutNewString(L"первый", *&buffer), Acad::eOk);
    ASSERT_EQ(acutNewString(L"второй", *&buffer), Acad::eOk);
    EXPECT_STREQ(buffer, L"второй");
}

}  // namespace
