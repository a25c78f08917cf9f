/*
 * Entities of many kinds are changed and then put back by cancel, by an aborted transaction or by
 * undo, and their full state is compared byte for byte. Kinds() pairs a function that makes an
 * entity with one that changes it; the fixture calls the first, and the tests call the second
 * through an open, a transaction or an undo group. State() writes the entity to a memory filer and
 * has to be called while no test holds it open for write. A second fixture looks at states that
 * shrink from one open to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/Transaction.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/testing/BlockDrawing.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

// Every kind the product writes, made in the drawing; the change touches its own data.
struct Kind {
    const char* name;
    // Returns the id of the entity under test. The block drawing is passed in because the block
    // reference kind uses the reference already built there.
    std::function<AcDbObjectId(AcDbObjectId space, const dbtest::BlockDrawing&)> make;
    // Gets the entity open for write and may run several times in one open, so it must work on its
    // own result. It casts to the class that make created, so the two belong together.
    std::function<void(AcDbEntity&)> change;
};

// The shift adds up over repeated calls: after two it is (6, 8, 0). Putting back only the last
// change would therefore leave a difference.
void Move(AcDbEntity& entity) {
    entity.transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, 4, 0)));
    entity.setColorIndex(5);
}

// The caller owns the returned chain and has to release it, or pass it to Write, which does.
resbuf* Items(const ACHAR* text, int number, const ACHAR* application = L"KEST_SAMPLE") {
    return acutBuildList(AcDb::kDxfRegAppName, application, AcDb::kDxfXdAsciiString, text,
                         AcDb::kDxfXdInteger32, number, RTNONE);
}

// Releases the chain even when setXData fails, since the check does not stop the test. The caller
// must not touch the chain afterwards.
void Write(AcDbEntity& entity, resbuf* chain) {
    EXPECT_EQ(entity.setXData(chain), Acad::eOk);
    acutRelRb(chain);
}

// The name alone removes the application's data.
resbuf* Removal(const ACHAR* application) {
    return acutBuildList(AcDb::kDxfRegAppName, application, RTNONE);
}

// A line with the data of three applications, so that a change lands between others.
AcDbObjectId LineWithData(AcDbObjectId space) {
    const AcDbObjectId id = dbtest::AddEntity(space, new AcDbLine({0, 0, 0}, {1, 1, 0}));
    AcDbEntityPointer entity(id, AcDb::kForWrite);
    // Three separate writes put KEST_SAMPLE between the other two, so its data has neighbours on
    // both sides when a change makes it longer or removes it.
    Write(*entity, Items(L"первое", 1, L"KEST_OTHER"));
    Write(*entity, Items(L"до", 1));
    Write(*entity, Items(L"третье", 3, L"KEST_THIRD"));
    return id;
}

// The list is built on the first call and kept for the run. Each name becomes part of a test name,
// so no two may be equal.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"line",
         [](AcDbObjectId space, auto&) {
             return dbtest::AddEntity(space, new AcDbLine({0, 0, 0}, {10, 5, 0}));
         },
         [](AcDbEntity& e) {
             Move(e);
             // The end is set to a fixed point after the move, so repeated changes go on shifting
             // the start while the end stays at (-7, 2, 0).
             static_cast<AcDbLine&>(e).setEndPoint({-7, 2, 0});
         }},
        {"polyline",
         [](AcDbObjectId space, auto&) {
             auto* line = new AcDbPolyline;
             // Forty vertices with differing bulges give a state whose length depends on the
             // vertex count.
             for (int i = 0; i < 40; ++i) line->addVertexAt(i, AcGePoint2d(i, i % 3), 0.1 * i);
             return dbtest::AddEntity(space, line);
         },
         [](AcDbEntity& e) {
             Move(e);
             auto& line = static_cast<AcDbPolyline&>(e);
             // One vertex in and one out: 40 become 41 and then 40 again, so index 10 exists
             // however often the change is repeated.
             line.addVertexAt(3, AcGePoint2d(-1, -1));
             line.removeVertexAt(10);
             line.setClosed(true);
         }},
        {"block reference with attributes",
         [](AcDbObjectId, auto& blocks) { return blocks.reference; },
         [](AcDbEntity& e) {
             Move(e);
             static_cast<AcDbBlockReference&>(e).setRotation(1.25);
         }},
        {"dimension",
         [](AcDbObjectId space, auto&) {
             return dbtest::AddEntity(
                 space, new AcDbAlignedDimension({0, 0, 0}, {12.5, 0, 0}, {6, 3, 0}, L"<>"));
         },
         [](AcDbEntity& e) {
             Move(e);
             static_cast<AcDbDimension&>(e).setDimensionText(L"12,50 м");
         }},
        {"text",
         [](AcDbObjectId space, auto&) {
             return dbtest::AddEntity(space, new AcDbText({1, 2, 0}, L"Участок 1", {}, 2.5));
         },
         [](AcDbEntity& e) {
             Move(e);
             // The new text differs in length from the old one, and its last character takes two
             // UTF-16 units, so what is written after it lands at another offset.
             static_cast<AcDbText&>(e).setTextString(L"Узел ТК-12 \U0001F525");
         }},
        {"hatch",
         [](AcDbObjectId space, auto&) {
             auto* hatch = new AcDbHatch;
             hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
             AcGePoint2dArray corners;
             for (const auto& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 3)})
                 corners.append(p);
             // One bulge for each of the three corners, all zero, which makes the edges straight.
             hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray(3, 0.0));
             return dbtest::AddEntity(space, hatch);
         },
         [](AcDbEntity& e) {
             Move(e);
             static_cast<AcDbHatch&>(e).setPatternScale(3.0);
         }},
        {"extended data",
         [](AcDbObjectId space, auto&) {
             const AcDbObjectId id = dbtest::AddEntity(space, new AcDbLine({0, 0, 0}, {1, 1, 0}));
             AcDbEntityPointer entity(id, AcDb::kForWrite);
             resbuf* items = Items(L"до", 1);
             entity->setXData(items);
             acutRelRb(items);
             return id;
         },
         [](AcDbEntity& e) {
             // The data is written before the move, so both kinds of change fall within one open,
             // the data first.
             resbuf* items = Items(L"после изменения, длиннее прежнего текста", 2);
             e.setXData(items);
             acutRelRb(items);
             Move(e);
         }},
        {"extended data alone", [](AcDbObjectId space, auto&) { return LineWithData(space); },
         [](AcDbEntity& e) { Write(e, Items(L"после", 2)); }},
        {"extended data then geometry",
         [](AcDbObjectId space, auto&) { return LineWithData(space); },
         [](AcDbEntity& e) {
             // Data first and geometry second; the next kind does the same in reverse, so that
             // neither order can hide a part that is not put back.
             Write(e, Items(L"после", 2));
             Move(e);
         }},
        {"geometry then extended data",
         [](AcDbObjectId space, auto&) { return LineWithData(space); },
         [](AcDbEntity& e) {
             Move(e);
             Write(e, Items(L"после", 2));
         }},
        {"two extended data writes", [](AcDbObjectId space, auto&) { return LineWithData(space); },
         [](AcDbEntity& e) {
             // Removed and added back: the applications' order changes too.
             Write(e, Removal(L"KEST_OTHER"));
             Write(e, Items(L"снова", 4, L"KEST_OTHER"));
         }},
        {"extended data of several applications in one chain",
         [](AcDbObjectId space, auto&) { return LineWithData(space); },
         [](AcDbEntity& e) {
             // One chain carries three different outcomes: KEST_THIRD gets new data, KEST_SAMPLE
             // is removed and KEST_OTHER is replaced. The second write then brings KEST_SAMPLE
             // back.
             resbuf* chain = Items(L"новое", 5, L"KEST_THIRD");
             resbuf* tail = chain;
             while (tail->rbnext != nullptr) tail = tail->rbnext;
             // The loop stopped at the last node of the first piece. A removal is a single node,
             // so the third piece hangs directly on that node's rbnext.
             tail->rbnext = Removal(L"KEST_SAMPLE");
             tail->rbnext->rbnext = Items(L"другое", 6, L"KEST_OTHER");
             // The joined pieces are now one chain, and this call releases them all; the parts
             // must not be released on their own.
             Write(e, chain);
             Write(e, Items(L"вернулось", 7));
         }},
        {"extended data then geometry then extended data",
         [](AcDbObjectId space, auto&) { return LineWithData(space); },
         [](AcDbEntity& e) {
             // The geometry change falls between two data writes to different applications, so
             // going back has to undo a removal, a move and a replacement together.
             Write(e, Removal(L"KEST_SAMPLE"));
             Move(e);
             Write(e, Items(L"после", 2, L"KEST_OTHER"));
         }},
    };
    return kinds;
}

class ChangeSnapshot : public dbtest::DrawingTest, public ::testing::WithParamInterface<Kind> {
protected:
    ChangeSnapshot() {
        // The names are registered before make runs, because some kinds write data under them
        // while the entity is being made.
        for (const ACHAR* application : {L"KEST_SAMPLE", L"KEST_OTHER", L"KEST_THIRD"})
            dbtest::Register(*db, application);
        // Has to come before make, which for the block reference kind returns an id from this
        // drawing.
        blocks = dbtest::BuildBlockDrawing(*db);
        id = GetParam().make(db->modelSpaceId(), blocks);
    }

    // The whole state of the entity, as a copy of it would be written.
    std::vector<unsigned char> State() {
        // Tests close their own open for write before they call this, which is why many of them
        // change the entity inside braces.
        AcDbEntityPointer entity(id, AcDb::kForRead);
        EXPECT_EQ(entity.openStatus(), Acad::eOk);
        platform::db::MemoryDwgFiler out(AcDb::kCopyFiler, db.get());
        entity->dwgOutFields(&out);
        return out.bytes();
    }

    // Opened for write, changed `changes` times and cancelled.
    void ChangeAndCancel(int changes) {
        // A plain pointer is used because cancel() ends the open itself; there must be no close
        // after it.
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        for (int i = 0; i < changes; ++i) GetParam().change(*entity);
        ASSERT_EQ(entity->cancel(), Acad::eOk);
    }

    dbtest::BlockDrawing blocks;
    AcDbObjectId id;
};

TEST_P(ChangeSnapshot, CancelPutsBackTheEntityAsItWasOpened) {
    const std::vector<unsigned char> before = State();
    ChangeAndCancel(1);
    EXPECT_EQ(State(), before);
    // Three changes in one open move the entity by (9, 12, 0) in all. Cancel must return to the
    // state at the open, not to the one before the last change.
    ChangeAndCancel(3);
    EXPECT_EQ(State(), before);
    // Without a change nothing is put back, and nothing is lost.
    ChangeAndCancel(0);
    EXPECT_EQ(State(), before);
}

TEST_P(ChangeSnapshot, CancelPutsBackTheStateOfItsOwnOpenNotOfAnEarlierOne) {
    {
        // This open ends normally, so its change stays and becomes the state that the later cancel
        // has to return to.
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        GetParam().change(*entity);
    }
    const std::vector<unsigned char> changed = State();
    ChangeAndCancel(1);
    EXPECT_EQ(State(), changed);
}

// What another object's open kept goes with that open: its room may serve the next one.
TEST_P(ChangeSnapshot, CancelPutsBackNothingOfAnotherObjectsOpen) {
    // A second entity in the same drawing, with data of its own, is changed and closed just before
    // each cancel. The round number makes its data differ each time.
    const AcDbObjectId other = LineWithData(db->modelSpaceId());
    for (int round = 0; round < 3; ++round) {
        {
            AcDbEntityPointer line(other, AcDb::kForWrite);
            Move(*line);
            Write(*line, Items(L"чужое", round));
        }
        const std::vector<unsigned char> before = State();
        ChangeAndCancel(1);
        EXPECT_EQ(State(), before) << "round " << round;
    }
}

// The transaction hands out the object and ends its open, so there is no close here. Two changes
// are made so that an abort which goes back one step would be noticed.
TEST_P(ChangeSnapshot, AbortedTransactionPutsBackTheEntityAsItTookIt) {
    const std::vector<unsigned char> before = State();
    AcDbTransactionManager* manager = db->transactionManager();
    manager->startTransaction();
    AcDbObject* object = nullptr;
    ASSERT_EQ(manager->getObject(object, id, AcDb::kForWrite), Acad::eOk);
    GetParam().change(*AcDbEntity::cast(object));
    GetParam().change(*AcDbEntity::cast(object));
    ASSERT_EQ(manager->abortTransaction(), Acad::eOk);
    EXPECT_EQ(State(), before);
}

// The group spans three opens: one with two changes, one with a single change and one with none.
// One undo has to take back all three changes, and one redo has to bring them back.
TEST_P(ChangeSnapshot, UndoPutsBackWhatAGroupOfChangesDid) {
    const std::vector<unsigned char> before = State();
    platform::db::UndoLog& log = db->undoLog();
    log.beginGroup();
    {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        GetParam().change(*entity);
        GetParam().change(*entity);
    }
    {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        GetParam().change(*entity);
    }
    { AcDbEntityPointer unchanged(id, AcDb::kForWrite); }
    log.endGroup();
    const std::vector<unsigned char> changed = State();
    // Without this the test would also pass for a change that does nothing.
    ASSERT_NE(changed, before);
    ASSERT_EQ(log.undo(), Acad::eOk);
    EXPECT_EQ(State(), before);
    ASSERT_EQ(log.redo(), Acad::eOk);
    EXPECT_EQ(State(), changed);
}

// The entity is a plain line, so the length of its stored text decides how long its state is.
class ShrinkingState : public dbtest::DrawingTest {
protected:
    ShrinkingState() {
        dbtest::Register(*db, L"KEST_SAMPLE");
        id = dbtest::AddEntity(db->modelSpaceId(), new AcDbLine({0, 0, 0}, {1, 1, 0}));
    }

    // Opens, writes and closes within the call, so the text is kept and the next open finds it.
    void Store(const std::wstring& text) {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        resbuf* items = Items(text.c_str(), 1);
        entity->setXData(items);
        acutRelRb(items);
    }

    std::vector<unsigned char> State() {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        platform::db::MemoryDwgFiler out(AcDb::kCopyFiler, db.get());
        entity->dwgOutFields(&out);
        return out.bytes();
    }

    AcDbObjectId id;
};

// An open keeps the room of the last one's state: a shorter state written into it is the
// state put back, and a longer one after it too.
TEST_F(ShrinkingState, EachCancelPutsBackTheStateItsOpenFound) {
    // The open that stores the short text still finds the state with 2000 letters; the first open
    // in the loop finds the one with 8. Bytes left over from the longer state must not turn up in
    // what cancel puts back.
    Store(std::wstring(2000, L'д'));
    Store(L"короткий");
    for (const std::wstring& text : {std::wstring(L"иной"), std::wstring(5000, L'e')}) {
        const std::vector<unsigned char> before = State();
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        Move(*entity);
        ASSERT_EQ(entity->cancel(), Acad::eOk);
        EXPECT_EQ(State(), before);
        // Stored after the comparison, so the next round starts from another state: the second one
        // works on the four letters of the first text.
        Store(text);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ChangeSnapshot, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "extended data alone" becomes extended_data_alone.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
