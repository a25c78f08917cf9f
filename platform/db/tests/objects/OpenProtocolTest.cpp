/*
 * Pins down which openings of a database object are granted or refused, depending on who already
 * has it open and in which mode. A table of cases runs through pairs of openings of one line; the
 * other tests cover writing through a read opening, bad ids, upgrades, locked layers, cancelling
 * and objects new to a database. Each opening must be matched by a close, a cancel or the end of
 * its transaction, since one left over would change the answer to the next.
 */
#include "platform/db/entities/Line.h"
#include "platform/db/objects/Transaction.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

// How the line is already held when the second opening is tried. The two transaction values differ
// from plain kRead and kWrite in how the hold is released.
enum class Holder { kNone, kRead, kWrite, kNotify, kTransactionRead, kTransactionWrite };

struct OpenCase {
    const char* name;
    Holder holder;
    AcDb::OpenMode second;
    Acad::ErrorStatus expected;
};

const OpenCase kCases[] = {
    {"read after read", Holder::kRead, AcDb::kForRead, Acad::eOk},
    {"write after read", Holder::kRead, AcDb::kForWrite, Acad::eWasOpenForRead},
    {"read after write", Holder::kWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
    {"write after write", Holder::kWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
    {"write after notify", Holder::kNotify, AcDb::kForWrite, Acad::eWasOpenForNotify},
    {"notify after write", Holder::kWrite, AcDb::kForNotify, Acad::eOk},
    {"read while a transaction reads", Holder::kTransactionRead, AcDb::kForRead, Acad::eOk},
    {"write while a transaction reads", Holder::kTransactionRead, AcDb::kForWrite,
     Acad::eWasOpenForRead},
    {"read while a transaction writes", Holder::kTransactionWrite, AcDb::kForRead,
     Acad::eWasOpenForWrite},
    {"write when closed", Holder::kNone, AcDb::kForWrite, Acad::eOk},
};

class OpenProtocol : public dbtest::DrawingTest {
protected:
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
};

TEST_F(OpenProtocol, ASecondOpeningIsRefusedAsThePlatformRefusesIt) {
    for (const OpenCase& c : kCases) {
        SCOPED_TRACE(c.name);
        AcDbObject* first = nullptr;
        AcDbTransactionManager* transactions = db->transactionManager();
        // Sets up the first holder. With kNone `first` stays null, which the clean-up below relies
        // on to skip the close.
        switch (c.holder) {
            case Holder::kNone:
                break;
            case Holder::kRead:
                ASSERT_EQ(acdbOpenObject(first, line, AcDb::kForRead), Acad::eOk);
                break;
            case Holder::kWrite:
                ASSERT_EQ(acdbOpenObject(first, line, AcDb::kForWrite), Acad::eOk);
                break;
            case Holder::kNotify:
                ASSERT_EQ(acdbOpenObject(first, line, AcDb::kForNotify), Acad::eOk);
                break;
            case Holder::kTransactionRead:
            case Holder::kTransactionWrite:
                // An object got through a transaction stays open until that transaction ends, so
                // these two cases are released by endTransaction and not by close().
                transactions->startTransaction();
                ASSERT_EQ(
                    transactions->getObject(
                        first, line,
                        c.holder == Holder::kTransactionRead ? AcDb::kForRead : AcDb::kForWrite),
                    Acad::eOk);
                break;
        }
        AcDbObject* second = nullptr;
        EXPECT_EQ(acdbOpenObject(second, line, c.second), c.expected);
        // A refusal must also leave the pointer null, so a caller may test either the status or
        // the pointer.
        EXPECT_EQ(second != nullptr, c.expected == Acad::eOk);
        if (second != nullptr) second->close();
        if (c.holder == Holder::kTransactionRead || c.holder == Holder::kTransactionWrite)
            transactions->endTransaction();
        else if (first != nullptr)
            first->close();
        // Opening for write succeeds only if nobody else holds the line, so this shows that the
        // case released everything and that the next one starts from a closed object.
        AcDbObject* again = nullptr;
        ASSERT_EQ(acdbOpenObject(again, line, AcDb::kForWrite), Acad::eOk) << "left open";
        again->close();
    }
}

TEST_F(OpenProtocol, AnObjectOpenForReadCannotBeWritten) {
    AcDbObjectPointer<AcDbLine> opened(line, AcDb::kForRead);
    EXPECT_EQ(opened->setStartPoint(AcGePoint3d(5, 5, 5)), Acad::eNotOpenForWrite);
    EXPECT_EQ(opened->setLayer(L"0"), Acad::eNotOpenForWrite);
    EXPECT_EQ(opened->erase(), Acad::eNotOpenForWrite);
    resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, L"ACAD", AcDb::kDxfXdInteger16, 1, 0);
    EXPECT_EQ(opened->setXData(xdata), Acad::eNotOpenForWrite);
    // The list remains the caller's to free, whether or not setXData took the data.
    acutRelRb(xdata);
    EXPECT_TRUE(opened->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
}

TEST_F(OpenProtocol, OpeningRefusesWhatIsNotThereOrNotOfTheKind) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
    AcDbCircle* circle = nullptr;
    // The refused opening must not leave the line open for read, or opening it for write further
    // down would fail.
    EXPECT_EQ(acdbOpenObject(circle, line, AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(circle, nullptr);
    AcDbObjectId unknown;
    // The true asks for an id to be made for a handle not yet known. The result is not null but
    // has no object behind it, which is why opening it gives eUnknownHandle and not eNullObjectId.
    ASSERT_EQ(db->getAcDbObjectId(unknown, true, AcDbHandle(0xFFFF)), Acad::eOk);
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(acdbOpenObject(object, unknown, AcDb::kForRead), Acad::eUnknownHandle);
    {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        entity->erase();
    }
    EXPECT_EQ(acdbOpenObject(object, line, AcDb::kForRead), Acad::eWasErased);
    ASSERT_EQ(acdbOpenObject(object, line, AcDb::kForRead, true), Acad::eOk);
    object->close();
}

TEST_F(OpenProtocol, UpgradeAndDowngradeFollowTheReaders) {
    AcDbObject* first = nullptr;
    AcDbObject* second = nullptr;
    ASSERT_EQ(acdbOpenObject(first, line, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(second, line, AcDb::kForRead), Acad::eOk);
    // Two readers are present, so the upgrade is refused and `first` stays open for read. Once the
    // second has closed, the same call succeeds.
    EXPECT_EQ(first->upgradeOpen(), Acad::eHadMultipleReaders);
    second->close();
    EXPECT_EQ(first->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(first->isWriteEnabled());
    EXPECT_EQ(first->upgradeOpen(), Acad::eWasOpenForWrite);
    EXPECT_EQ(first->downgradeOpen(), Acad::eOk);
    EXPECT_FALSE(first->isWriteEnabled());
    EXPECT_EQ(first->close(), Acad::eOk);
    // The object belongs to the database, so the pointer outlives the first close and the second
    // one can be answered with a status.
    EXPECT_EQ(first->close(), Acad::eNotOpenForRead);
}

TEST_F(OpenProtocol, EntitiesOnALockedLayerAndRefusingHostsAreNotOpenedForWrite) {
    {
        // The scope closes the layer again before the line is opened. The line lies on this layer,
        // which was current when it was added.
        AcDbObjectPointer<AcDbLayerTableRecord> layer(db->clayer(), AcDb::kForWrite);
        layer->setIsLocked(true);
    }
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, line, AcDb::kForWrite), Acad::eOnLockedLayer);
    ASSERT_EQ(acdbOpenObject(object, line, AcDb::kForRead), Acad::eOk);
    // The lock is checked on an upgrade too, so opening for read first is no way round it.
    EXPECT_EQ(object->upgradeOpen(), Acad::eOnLockedLayer);
    object->close();

    // The host's check is asked when something is opened for write, and its status is passed on
    // unchanged. Opening for read goes through without it.
    db->setWriteCheck([] { return Acad::eLockViolation; });
    EXPECT_EQ(acdbOpenObject(object, db->layerTableId(), AcDb::kForWrite), Acad::eLockViolation);
    ASSERT_EQ(acdbOpenObject(object, db->layerTableId(), AcDb::kForRead), Acad::eOk);
    object->close();
}

TEST_F(OpenProtocol, CancelPutsBackWhatChangedSinceTheOpening) {
    {
        AcDbObjectPointer<AcDbLine> opened(line, AcDb::kForWrite);
        opened->setEndPoint(AcGePoint3d(9, 9, 9));
        opened->setColorIndex(1);
        opened->erase();
        AcDbLine* raw = nullptr;
        // Takes the line away from the smart pointer, which would otherwise close it and so keep
        // the changes. cancel() both restores the line and ends the opening.
        opened.release(raw);
        EXPECT_EQ(raw->cancel(), Acad::eOk);
    }
    // Opened without admitting erased objects, so success already shows that the erase was taken
    // back along with the end point and the colour.
    AcDbObjectPointer<AcDbLine> reopened(line, AcDb::kForRead);
    ASSERT_EQ(reopened.openStatus(), Acad::eOk);
    EXPECT_TRUE(reopened->endPoint().isEqualTo(AcGePoint3d(1, 1, 0)));
    // 256 is the colour index for ByLayer, the value the line had before it was set to 1.
    EXPECT_EQ(reopened->colorIndex(), 256);
}

TEST_F(OpenProtocol, ANewObjectIsWritableUntilItJoinsADatabase) {
    // Lives on the stack, which is possible because it never joins a database that would take it
    // over.
    AcDbLine line2;
    EXPECT_TRUE(line2.isWriteEnabled());
    EXPECT_EQ(line2.setStartPoint(AcGePoint3d(3, 3, 3)), Acad::eOk);
    EXPECT_EQ(line2.database(), nullptr);
    EXPECT_EQ(line2.erase(), Acad::eNotInDatabase);
    EXPECT_EQ(line2.close(), Acad::eOk);
}

TEST_F(OpenProtocol, AnObjectAddedStaysOpenForWriteUntilClosed) {
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId id;
    // Adding gives the object an id and an owner but does not close it, so until the close below
    // even a reader is turned away.
    ASSERT_EQ(db->addAcDbObject(id, dictionary), Acad::eOk);
    EXPECT_TRUE(dictionary->isWriteEnabled());
    EXPECT_EQ(db->addAcDbObject(dictionary), Acad::eAlreadyInDb);
    AcDbObject* other = nullptr;
    EXPECT_EQ(acdbOpenObject(other, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    dictionary->close();
    EXPECT_EQ(acdbOpenObject(other, id, AcDb::kForRead), Acad::eOk);
    other->close();
}

}  // namespace
