/*
 * Checks how the document manager tracks the current and the active document and how document
 * locks guard the database. The fixture opens one drawing; most write checks go through a helper
 * that tries to open the layer table for writing and returns the status. The tests then nest
 * locks, pass in documents the manager does not hold, and switch and close documents while
 * watching the working database.
 */
#include <gtest/gtest.h>

#include "platform/db/tables/LayerTable.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

using DocumentManager = EdSessionTest;

// Probes whether the database may be changed now. A table that was opened is closed again at once,
// so that the probe can be repeated in the same test.
Acad::ErrorStatus OpenLayersForWrite(AcDbDatabase* database) {
    AcDbLayerTable* table = nullptr;
    const Acad::ErrorStatus es = database->getLayerTable(table, AcDb::kForWrite);
    if (table != nullptr) table->close();
    return es;
}

TEST_F(DocumentManager, FirstDocumentIsActiveCurrentAndWorking) {
    EXPECT_EQ(acDocManager->curDocument(), document);
    EXPECT_EQ(curDoc(), document);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), document);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), database());
    EXPECT_EQ(acDocManager->document(database()), document);
    EXPECT_STREQ(document->fileName(), L"Drawing1.dxf");
}

// A lock mode with the status of taking it and the status of a write tried afterwards.
struct LockCase {
    AcAp::DocLockMode mode;
    Acad::ErrorStatus lockStatus;
    Acad::ErrorStatus writeStatus;
};

void PrintTo(const LockCase& c, std::ostream* out) { *out << "mode " << c.mode; }

class LockModes : public EdSessionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockModes, OnlyWriteLocksLetTheDatabaseChange) {
    const LockCase& c = GetParam();
    EXPECT_EQ(acDocManager->lockDocument(document, c.mode), c.lockStatus);
    // Tried after refused locks too: kNone and kNotLocked are not modes one can ask for, and the
    // database then stays barred as with no lock.
    EXPECT_EQ(OpenLayersForWrite(database()), c.writeStatus);
    // A refused lock was not taken and so must not be released.
    if (c.lockStatus == Acad::eOk) {
        EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    }
    // In every case the document ends unlocked, and writing is barred again.
    EXPECT_EQ(OpenLayersForWrite(database()), Acad::eLockViolation);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LockModes,
    ::testing::Values(LockCase{AcAp::kWrite, Acad::eOk, Acad::eOk},
                      LockCase{AcAp::kAutoWrite, Acad::eOk, Acad::eOk},
                      LockCase{AcAp::kProtectedAutoWrite, Acad::eOk, Acad::eOk},
                      LockCase{AcAp::kXWrite, Acad::eOk, Acad::eOk},
                      LockCase{AcAp::kRead, Acad::eOk, Acad::eLockViolation},
                      LockCase{AcAp::kNone, Acad::eInvalidInput, Acad::eLockViolation},
                      LockCase{AcAp::kNotLocked, Acad::eInvalidInput, Acad::eLockViolation}));

TEST_F(DocumentManager, ReadingNeedsNoLock) {
    AcDbLayerTable* table = nullptr;
    // Opening for read succeeds although no lock was taken, unlike the write in the tests above.
    ASSERT_EQ(database()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    table->close();
}

TEST_F(DocumentManager, InnermostLockDecidesAndUnlockingUnwinds) {
    ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kWrite), Acad::eOk);
    // The read lock lies on top of the write lock and bars writing while it lasts; the write lock
    // below counts again after one unlock.
    ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kRead), Acad::eOk);
    EXPECT_EQ(document->myLockMode(), AcAp::kRead);
    EXPECT_EQ(OpenLayersForWrite(database()), Acad::eLockViolation);
    ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    EXPECT_EQ(OpenLayersForWrite(database()), Acad::eOk);
    ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
    EXPECT_EQ(document->myLockMode(), AcAp::kNotLocked);
    // Two locks were taken and two released, so a third unlock finds none.
    EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eNotApplicable);
}

TEST_F(DocumentManager, UnknownDocumentsAreRefused) {
    // Built directly and not added to the manager, so the manager must refuse it although it is a
    // valid object with a database.
    AcApDocument stray(std::make_unique<AcDbDatabase>(), L"stray.dxf");
    EXPECT_EQ(acDocManager->lockDocument(nullptr), Acad::eInvalidInput);
    EXPECT_EQ(acDocManager->lockDocument(&stray), Acad::eInvalidInput);
    EXPECT_EQ(acDocManager->unlockDocument(&stray), Acad::eInvalidInput);
    EXPECT_EQ(acDocManager->setCurDocument(&stray), Acad::eInvalidInput);
    EXPECT_EQ(acDocManager->closeDocument(&stray), Acad::eInvalidInput);
}

TEST_F(DocumentManager, CurrentAndActiveDocumentsFollowSwitchesAndCloses) {
    AcApDocument* second = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"b.dxf");
    EXPECT_EQ(acDocManager->documentCount(), 2);
    // Adding a document leaves the current one as it was.
    EXPECT_EQ(curDoc(), document);

    // Moves the current document and the working database and takes the given lock, but leaves the
    // active document alone. Current and active can therefore differ until activateDocument is
    // called.
    ASSERT_EQ(acDocManager->setCurDocument(second, AcAp::kWrite), Acad::eOk);
    EXPECT_EQ(curDoc(), second);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), document);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), second->database());
    EXPECT_EQ(second->myLockMode(), AcAp::kWrite);

    ASSERT_EQ(acDocManager->activateDocument(second), Acad::eOk);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), second);

    // The write lock taken above is still held, and closing succeeds all the same. The remaining
    // drawing becomes current, active and working again.
    ASSERT_EQ(acDocManager->closeDocument(second), Acad::eOk);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(curDoc(), document);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), document);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), database());

    // With the last document closed there is no current one, and the working database is null
    // rather than a pointer to the closed drawing's database.
    ASSERT_EQ(acDocManager->closeDocument(document), Acad::eOk);
    EXPECT_EQ(curDoc(), nullptr);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

}  // namespace
