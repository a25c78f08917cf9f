/*
 * Moves entities to the top or bottom of model space's draw order and checks the order that the
 * sort-entities table gives, through undo, cancel, aborted transactions and DXF files. Three
 * sources confirm it: orders written out by hand, PlainOrder, a simple model that is moved in step
 * with the table, and scripts that read or write the files with ezdxf. The sort handles rule it
 * all: an entity is drawn by the handle given to it, or by its own if it has none, and a move
 * hands the existing handles round anew. Model and drawing must therefore get the same moves in
 * the same sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/Transaction.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/tables/SortentsTable.h"
#include "platform/db/testing/HandSeed.h"
#include "platform/db/tests/SampleDrawing.h"
#include "platform/testing/FileBytes.h"

namespace {

class DrawOrder : public dbtest::DrawingTest {
protected:
    // Handles grow with each entity added, so before any move the lines are drawn as lines[0],
    // lines[1], lines[2]; the orders expected below start from that.
    DrawOrder() {
        for (int i = 0; i < 3; ++i)
            lines.append(add(new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0))));
    }

    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray array;
        for (const AcDbObjectId& id : ids) array.append(id);
        return array;
    }

    // Reads the full draw order of model space. The table is not created here, so in a drawing
    // without one the check fails and the result is empty. The table comes as a raw pointer and is
    // closed by hand, or the next move could not open it for write.
    static AcDbObjectIdArray Order(AcDbDatabase& database) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        AcDbSortentsTable* table = nullptr;
        AcDbObjectIdArray order;
        EXPECT_EQ(GetSortentsTable(*space.object(), table, AcDb::kForRead, false), Acad::eOk);
        if (table == nullptr) return order;
        EXPECT_EQ(table->getFullDrawOrder(order), Acad::eOk);
        table->close();
        return order;
    }

    // Joins the handles with single spaces, the form the ezdxf script prints but for its final
    // line end. Text also lets orders from two databases be compared, which their ids would not.
    static std::string Handles(const AcDbObjectIdArray& ids) {
        std::string text;
        for (const AcDbObjectId& id : ids) {
            ACHAR handle[32];
            id.handle().getIntoAsciiBuffer(handle, 32);
            text += (text.empty() ? "" : " ") + platform::WideToUtf8(handle);
        }
        return text;
    }

    static Acad::ErrorStatus Move(const std::vector<AcDbObjectId>& ids, bool toTop) {
        AcDbObjectIdArray array;
        for (const AcDbObjectId& id : ids) array.append(id);
        return acedDrawOrderInherit(AcDbObjectId::kNull, array,
                                    toTop ? AcGe::kDrawOrderTop : AcGe::kDrawOrderBottom);
    }

    // An adding undone takes the entity out of the block, erased.
    static bool InSpace(const AcDbDatabase& database, const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        const std::vector<AcDbObjectId>& entities = space->entityIds();
        return std::find(entities.begin(), entities.end(), id) != entities.end();
    }

    // The last argument lets an erased entity be opened too; without it, bringing one back with
    // erasing false could not reach it.
    static Acad::ErrorStatus Erase(const AcDbObjectId& id, bool erasing) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite, true);
        return entity->erase(erasing);
    }

    AcDbObjectIdArray lines;
    dbtest::TempFolder folder;
};

// The order as the table first kept it: every entity's sort handle in a map, and a move
// sorting the whole block and handing the standing entities' handles round along the new
// order. The table must give the same order whatever it keeps.
class PlainOrder {
public:
    // Sorts the standing entities by their handle in m_sorts, or by their own handle if they have
    // no entry there. The id is the second part of the pair and decides only between equal
    // handles.
    std::vector<AcDbObjectId> order(const AcDbDatabase& database) const {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        std::vector<std::pair<Adesk::UInt64, AcDbObjectId>> byHandle;
        for (const AcDbObjectId& id : space->entityIds()) {
            if (!id.isValid() || id.isErased()) continue;
            const auto sort = m_sorts.find(id);
            byHandle.emplace_back(sort != m_sorts.end() ? sort->second : Own(id), id);
        }
        std::sort(byHandle.begin(), byHandle.end());
        std::vector<AcDbObjectId> order;
        for (const auto& [sort, id] : byHandle) order.push_back(id);
        return order;
    }

    // Splits the present order into moved and kept entities, joins the two parts and gives the
    // sorted own handles out along the result. With handles 10, 11 and 12, moving the first to the
    // top makes the order 11, 12, 10, so 11 gets 10, 12 gets 11 and 10 gets 12. The moved entities
    // keep their order among themselves, whatever the order of ids, and an id given twice counts
    // once.
    void move(const AcDbDatabase& database, const std::vector<AcDbObjectId>& ids, bool toTop) {
        const std::vector<AcDbObjectId> before = order(database);
        std::vector<AcDbObjectId> moved, kept;
        for (const AcDbObjectId& id : before)
            (std::find(ids.begin(), ids.end(), id) != ids.end() ? moved : kept).push_back(id);
        std::vector<AcDbObjectId> now = toTop ? kept : moved;
        const std::vector<AcDbObjectId>& after = toTop ? moved : kept;
        now.insert(now.end(), after.begin(), after.end());
        // A move that changes nothing must not touch m_sorts: the handles of erased entities would
        // be lost, and they count again once those entities are brought back.
        if (now == before) return;
        std::vector<Adesk::UInt64> handles;
        // The pool is made of the entities' own handles, not the ones assigned before, so it stays
        // the same set however often things are moved.
        for (const AcDbObjectId& id : now) handles.push_back(Own(id));
        std::sort(handles.begin(), handles.end());
        // This also drops the entries of erased entities, which go back to their own handles if
        // they return after a real move.
        m_sorts.clear();
        for (std::size_t i = 0; i < now.size(); ++i) m_sorts[now[i]] = handles[i];
    }

    // Public so that a test can save and restore it, which is how the model follows undo and redo.
    std::map<AcDbObjectId, Adesk::UInt64> m_sorts;

private:
    static Adesk::UInt64 Own(const AcDbObjectId& id) { return Adesk::UInt64(id.handle()); }
};

// The first line on top, then the last at the bottom: the file gives that order to ezdxf
// and to the layer reading it back.
TEST_F(DrawOrder, MovesToTheTopAndBottomAreKeptThroughAFile) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbSortentsTable* none = nullptr;
    // No move has been made yet, and the table is only made when asked for, so there is none to
    // find.
    EXPECT_EQ(GetSortentsTable(*space.object(), none, AcDb::kForRead, false), Acad::eKeyNotFound);
    // Closed so that the move does not meet the block held open by the test.
    space.close();
    ASSERT_EQ(acedDrawOrderInherit(AcDbObjectId::kNull, Ids({lines[0]}), AcGe::kDrawOrderTop),
              Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[1], lines[2], lines[0]}));
    ASSERT_EQ(acedDrawOrderInherit(AcDbObjectId::kNull, Ids({lines[2]}), AcGe::kDrawOrderBottom),
              Acad::eOk);
    const AcDbObjectIdArray expected = Ids({lines[2], lines[1], lines[0]});
    EXPECT_EQ(Order(*db), expected);

    const std::filesystem::path file = folder / "order.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    // ezdxf reads the file independently, so an error made alike in the saving and reading code
    // here would still show.
    const dbtest::ProgramResult read = dbtest::RunScript("draw_order_oracle.py", {file.string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, Handles(expected) + "\n");

    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    EXPECT_EQ(Handles(Order(back)), Handles(expected));
}

// The order is kept between moves: entities added, erased and brought back in between take
// their places, and a move again to the top changes nothing.
TEST_F(DrawOrder, EntitiesAddedErasedAndBroughtBackBetweenMovesTakeTheirPlaces) {
    const auto top = [](const AcDbObjectId& id) {
        return acedDrawOrderInherit(AcDbObjectId::kNull, Ids({id}), AcGe::kDrawOrderTop);
    };
    const auto erase = [](const AcDbObjectId& id, bool erasing) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite, true);
        return entity->erase(erasing);
    };
    ASSERT_EQ(top(lines[0]), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[1], lines[2], lines[0]}));
    const AcDbObjectId added = add(new AcDbLine(AcGePoint3d(), AcGePoint3d(0, 2, 0)));
    // A move hands round only handles already in use, so a new entity's handle is above them all
    // and the entity starts on top.
    EXPECT_EQ(Order(*db), Ids({lines[1], lines[2], lines[0], added}));
    ASSERT_EQ(erase(lines[1], true), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[2], lines[0], added}));
    ASSERT_EQ(top(lines[2]), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[0], added, lines[2]}));
    ASSERT_EQ(top(lines[2]), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[0], added, lines[2]}));
    // Back with its own handle: the pair the first move gave it went with the last move.
    ASSERT_EQ(erase(lines[1], false), Acad::eOk);
    // Say the lines have handles 10, 11, 12 and the added one 13. The last real move had 10, 12
    // and 13 to hand out, to lines[0], added and lines[2] in turn; lines[1] returns with its own
    // 11 and so falls between the first two.
    EXPECT_EQ(Order(*db), Ids({lines[0], lines[1], added, lines[2]}));
}

// Random moves, appends, erasures, bring-backs, undos and redos give the order the plain
// model gives, at every step and once every erased entity is brought back at the end, which
// shows the sort handles the erased ones kept.
class DrawOrderSteps : public DrawOrder, public ::testing::WithParamInterface<unsigned> {};

// Makes the same random changes to the drawing and to the model and compares the orders after
// every step. The model has no undo of its own, so the test keeps its past and future states in
// two stacks that have to move along with the log.
TEST_P(DrawOrderSteps, EveryStepGivesTheOrderOfThePlainModel) {
    platform::db::UndoLog& log = db->undoLog();
    PlainOrder plain;
    std::vector<AcDbObjectId> all(lines.begin(), lines.end());
    for (int i = 0; i < 9; ++i)
        all.push_back(add(new AcDbLine(AcGePoint3d(i, 2, 0), AcGePoint3d(i, 3, 0))));
    // The table made outside any group, so that no undo takes it away.
    ASSERT_EQ(Move({lines[0]}, true), Acad::eOk);
    plain.move(*db, {lines[0]}, true);
    std::mt19937 random(GetParam());
    // Gives an index from 0 to n - 1. n must not be 0, since n - 1 would wrap round to the largest
    // value, hence the checks for emptiness before the calls.
    const auto pick = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    // The back of done is the present state and the ones below it are those undo returns to, so
    // done holds one state more than the log has groups to undo. That is why it starts with the
    // state after the first move.
    std::vector<std::map<AcDbObjectId, Adesk::UInt64>> done{plain.m_sorts}, undone;
    for (int step = 0; step < 1000; ++step) {
        SCOPED_TRACE(step);
        const std::size_t what = pick(20);
        // With nothing to undo or redo the step falls through to the last branch and makes changes
        // instead.
        if (what == 0 && log.undoCount() > 0) {
            ASSERT_EQ(log.undo(), Acad::eOk);
            // The present state has to be saved for redo before it is popped and replaced by the
            // one below.
            undone.push_back(plain.m_sorts);
            done.pop_back();
            plain.m_sorts = done.back();
        } else if (what == 1 && log.redoCount() > 0) {
            ASSERT_EQ(log.redo(), Acad::eOk);
            plain.m_sorts = undone.back();
            undone.pop_back();
            done.push_back(plain.m_sorts);
        } else {
            // Compared with the count after the group is closed, to tell whether the log kept the
            // group.
            const std::size_t groups = log.undoCount();
            log.beginGroup();
            for (std::size_t change = 0, changes = 1 + pick(3); change < changes; ++change) {
                // Taken anew for each change, since the one before it in the same group may have
                // added, erased or reordered entities.
                const std::vector<AcDbObjectId> standing = plain.order(*db);
                // Of ten kinds, 0 adds, 1 and 2 erase, 3 brings back, 4 to 7 move to the top and 8
                // and 9 to the bottom. When two entities or fewer stand, 1 and 2 become moves to
                // the top, so an erasure always leaves at least two.
                const std::size_t kind = pick(10);
                if (kind == 0) {
                    all.push_back(add(new AcDbLine(AcGePoint3d(step, 4, 0), AcGePoint3d())));
                } else if (kind <= 2 && standing.size() > 2) {
                    ASSERT_EQ(Erase(standing[pick(standing.size())], true), Acad::eOk);
                } else if (kind == 3) {
                    const AcDbObjectId& id = all[pick(all.size())];
                    // An erased entity may also be one whose adding was undone; that one is no
                    // longer in the block, and only a redo may bring it back.
                    if (id.isErased() && InSpace(*db, id)) {
                        ASSERT_EQ(Erase(id, false), Acad::eOk);
                    }
                } else if (!standing.empty()) {
                    std::vector<AcDbObjectId> ids;
                    // Picks may repeat, so moves with the same entity given twice are tried as
                    // well.
                    for (std::size_t n = 1 + pick(3); n > 0; --n)
                        ids.push_back(standing[pick(standing.size())]);
                    const bool toTop = kind <= 7;
                    ASSERT_EQ(Move(ids, toTop), Acad::eOk);
                    plain.move(*db, ids, toTop);
                }
            }
            log.endGroup();
            // A group in which nothing happened, such as one with only a move that changes
            // nothing, is not counted by the log. Pushing a state for it would put the stacks out
            // of step, and clearing undone would lose states the log can still redo.
            if (log.undoCount() > groups) {
                undone.clear();
                done.push_back(plain.m_sorts);
            }
        }
        const AcDbObjectIdArray order = Order(*db);
        ASSERT_EQ(std::vector<AcDbObjectId>(order.begin(), order.end()), plain.order(*db));
    }
    for (const AcDbObjectId& id : all)
        if (id.isErased() && InSpace(*db, id)) {
            ASSERT_EQ(Erase(id, false), Acad::eOk);
        }
    const AcDbObjectIdArray order = Order(*db);
    EXPECT_EQ(std::vector<AcDbObjectId>(order.begin(), order.end()), plain.order(*db));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawOrderSteps, ::testing::Values(1u, 2u, 3u, 20261230u));

// A move taken back by cancel, and one inside a transaction that is aborted, leave the order
// as it was; undoing the group afterwards keeps it so.
TEST_F(DrawOrder, ACancelledOrAbortedMoveLeavesTheOrder) {
    // Makes the table before the group begins, so that below it can be opened without being
    // created.
    ASSERT_EQ(Move({lines[0]}, true), Acad::eOk);
    const AcDbObjectIdArray before = Order(*db);
    db->undoLog().beginGroup();
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        AcDbSortentsTable* table = nullptr;
        ASSERT_EQ(GetSortentsTable(*space.object(), table, AcDb::kForWrite, false), Acad::eOk);
        ASSERT_EQ(table->moveToTop(Ids({lines[1]})), Acad::eOk);
        ASSERT_EQ(table->moveToBottom(Ids({lines[0]})), Acad::eOk);
        // cancel drops both moves and closes the table as well, so no close follows it.
        ASSERT_EQ(table->cancel(), Acad::eOk);
    }
    EXPECT_EQ(Order(*db), before);
    AcDbTransactionManager* transactions = db->transactionManager();
    transactions->startTransaction();
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        AcDbSortentsTable* table = nullptr;
        ASSERT_EQ(GetSortentsTable(*space.object(), table, AcDb::kForRead, false), Acad::eOk);
        const AcDbObjectId tableId = table->objectId();
        // The read opening has to end first, or the transaction could not open the same table for
        // write.
        table->close();
        AcDbObject* held = nullptr;
        ASSERT_EQ(transactions->getObject(held, tableId, AcDb::kForWrite), Acad::eOk);
        // The transaction owns this opening and ends it when aborted, so the table is not closed
        // by hand.
        ASSERT_EQ(static_cast<AcDbSortentsTable*>(held)->moveToTop(Ids({lines[2]})), Acad::eOk);
    }
    transactions->abortTransaction();
    EXPECT_EQ(Order(*db), before);
    db->undoLog().endGroup();
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
    EXPECT_EQ(Order(*db), before);
}

// The table kept whole for undo (here by its erasure) after moves it noted itself in the same
// group: undo brings back the order from before the moves, redo the order after them.
TEST_F(DrawOrder, MovesAndAWholeKeepingInOneGroupAreUndoneAndRedoneTogether) {
    ASSERT_EQ(Move({lines[0]}, true), Acad::eOk);
    const AcDbObjectIdArray before = Order(*db);
    db->undoLog().beginGroup();
    ASSERT_EQ(Move({lines[1]}, true), Acad::eOk);
    ASSERT_EQ(Erase(lines[2], true), Acad::eOk);
    ASSERT_EQ(Move({lines[0]}, false), Acad::eOk);
    const AcDbObjectIdArray after = Order(*db);
    // From lines[1], lines[2], lines[0] the first move gives lines[2], lines[0], lines[1]; the
    // erasure takes out the first of these, and lines[0] is then at the bottom already, so the
    // last move changes nothing.
    ASSERT_EQ(after, Ids({lines[0], lines[1]}));
    AcDbObjectId tableId;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        AcDbSortentsTable* table = nullptr;
        ASSERT_EQ(GetSortentsTable(*space.object(), table, AcDb::kForWrite, false), Acad::eOk);
        tableId = table->objectId();
        ASSERT_EQ(table->erase(), Acad::eOk);
        table->close();
    }
    db->undoLog().endGroup();
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
    EXPECT_FALSE(tableId.isErased());
    // lines[2] is back as well, since its erasure was part of the same group.
    EXPECT_EQ(Order(*db), before);
    ASSERT_EQ(db->undoLog().redo(), Acad::eOk);
    EXPECT_TRUE(tableId.isErased());
    // With the table erased by the redo there is no order to ask for, so the group is undone once
    // more and the order checked from there.
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
    ASSERT_EQ(Erase(lines[2], true), Acad::eOk);
    // This is the order from before the group without lines[2], which shows that the second undo
    // restored the handles as fully as the first.
    EXPECT_EQ(Order(*db), Ids({lines[1], lines[0]}));
}

// A drawing ezdxf wrote with a sort-entities table of its own: read in the same order, saved
// in it, saved again byte for byte, and a move after the reading is what ezdxf reads back.
TEST_F(DrawOrder, AnOrderEzdxfWroteIsReadSavedAndMoved) {
    const auto source = folder / "source.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("make_draw_order.py", {"R2018", source.string()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    const dbtest::ProgramResult theirs =
        dbtest::RunScript("draw_order_oracle.py", {source.string()});
    ASSERT_EQ(theirs.exitCode, 0) << theirs.errors;
    // Reads one file, moves the bottom entity to the top if asked, and saves to the other. The
    // order returned is the one found on reading, taken before any move.
    const auto saveRead = [](const std::filesystem::path& from, const std::filesystem::path& to,
                             bool moveFirst) {
        AcDbDatabase database(false, true);
        EXPECT_EQ(database.readDwgFile(dbtest::Wide(from).c_str()), Acad::eOk);
        const std::string order = Handles(Order(database));
        if (moveFirst) {
            // The draw order call is given no database, so the one just read is made the working
            // one for it.
            acdbHostApplicationServices()->setWorkingDatabase(&database);
            const AcDbObjectIdArray read = Order(database);
            EXPECT_EQ(
                acedDrawOrderInherit(AcDbObjectId::kNull, Ids({read[0]}), AcGe::kDrawOrderTop),
                Acad::eOk);
        }
        EXPECT_EQ(database.saveAs(dbtest::Wide(to).c_str()), Acad::eOk);
        // The database is local and ends with this call; left as the working one it would be a
        // dangling pointer.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        return order;
    };
    const auto first = folder / "first.dxf", second = folder / "second.dxf";
    EXPECT_EQ(saveRead(source, first, false) + "\n", theirs.output);
    const dbtest::ProgramResult saved = dbtest::RunScript("draw_order_oracle.py", {first.string()});
    EXPECT_EQ(saved.output, theirs.output);
    saveRead(first, second, false);
    // The second save starts from the first one's output, so reading and saving must lose or
    // reorder nothing. The hand seed is left out of both sides.
    EXPECT_EQ(dbtest::WithoutHandSeed(kest::testing::ReadBytes(second)),
              dbtest::WithoutHandSeed(kest::testing::ReadBytes(first)));

    const auto moved = folder / "moved.dxf";
    saveRead(first, moved, true);
    // Turns the order round by one place as text: "A B C" with its line end becomes "B C", and the
    // first handle is then put in before the line end, giving "B C A".
    std::string expected = theirs.output.substr(theirs.output.find(' ') + 1);
    expected.insert(expected.size() - 1, " " + theirs.output.substr(0, theirs.output.find(' ')));
    EXPECT_EQ(dbtest::RunScript("draw_order_oracle.py", {moved.string()}).output, expected);
}

// The sort handles the saved table gives, entity handle and sort handle in file order.
std::vector<std::pair<std::string, std::string>> SavedPairs(const std::filesystem::path& file) {
    std::istringstream text(kest::testing::ReadBytes(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        // Group codes are padded with spaces on the left, so "  5" has to become "5" before it is
        // compared.
        line.erase(0, line.find_first_not_of(' '));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    bool inTable = false;
    // DXF text alternates a line for the group code and a line for its value, so the walk goes two
    // lines at a time and must start on a code.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        // Code 0 starts a new object, so this both enters the table and leaves it again at the
        // next object.
        if (lines[i] == "0") inTable = lines[i + 1] == "SORTENTSTABLE";
        if (inTable && lines[i] == "331") pairs.emplace_back(lines[i + 1], "");
        // Group 5 is also the table's own handle. That one comes before the first 331, when there
        // is no pair yet, and is passed over for that reason.
        if (inTable && lines[i] == "5" && !pairs.empty()) pairs.back().second = lines[i + 1];
    }
    return pairs;
}

// A drawing moves each entity it draws to the top, where a new one already is. Such moves,
// with entities added, erased and undone between them, note nothing for undo and leave the
// order by handle, which the saved table gives without a pair; a real move afterwards saves
// the pairs and the order the plain model gives.
TEST_F(DrawOrder, MovesOfEntitiesAlreadyAtTheirEndNoteNothingAndSaveNoPair) {
    platform::db::UndoLog& log = db->undoLog();
    PlainOrder plain;
    ASSERT_EQ(Move({lines[2]}, true), Acad::eOk);
    std::vector<AcDbObjectId> all(lines.begin(), lines.end());
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        log.beginGroup();
        all.push_back(add(new AcDbLine(AcGePoint3d(i, 5, 0), AcGePoint3d(i, 6, 0))));
        if (i % 4 == 1) {
            // Erases the line added in the round before, so the handles of the standing entities
            // get gaps.
            ASSERT_EQ(Erase(all[all.size() - 2], true), Acad::eOk);
        }
        log.endGroup();
        if (i % 4 == 3) {
            // The last group is the one just closed, so this takes out the line added in this
            // round.
            ASSERT_EQ(log.undo(), Acad::eOk);
        }
        const std::vector<AcDbObjectId> standing = plain.order(*db);
        const std::size_t groups = log.undoCount();
        log.beginGroup();
        ASSERT_EQ(Move({standing.back()}, true), Acad::eOk);
        ASSERT_EQ(Move({standing.front()}, false), Acad::eOk);
        // The two topmost entities are given in reverse, but a move keeps their order among
        // themselves, so this too changes nothing.
        ASSERT_EQ(Move({standing.back(), standing[standing.size() - 2]}, true), Acad::eOk);
        log.endGroup();
        // A group of such moves leaves nothing to undo; otherwise a user would have to undo steps
        // that did nothing.
        EXPECT_EQ(log.undoCount(), groups);
        const AcDbObjectIdArray order = Order(*db);
        ASSERT_EQ(std::vector<AcDbObjectId>(order.begin(), order.end()), standing);
    }
    const auto still = folder / "still.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(still).c_str()), Acad::eOk);
    // Every entity still sorts by its own handle, and the table writes only those that differ.
    EXPECT_TRUE(SavedPairs(still).empty());
    const dbtest::ProgramResult read = dbtest::RunScript("draw_order_oracle.py", {still.string()});
    EXPECT_EQ(read.output, Handles(Order(*db)) + "\n");

    // all[4] is the line added in round 1. Round 0's line was erased and round 3's undone, but
    // this one stands to the end, as does lines[0], so the move is a real one.
    const std::vector<AcDbObjectId> moved{lines[0], all[4]};
    ASSERT_EQ(Move(moved, true), Acad::eOk);
    plain.move(*db, moved, true);
    const AcDbObjectIdArray order = Order(*db);
    ASSERT_EQ(std::vector<AcDbObjectId>(order.begin(), order.end()), plain.order(*db));
    std::vector<std::pair<std::string, std::string>> expected;
    for (const AcDbObjectId& id : plain.order(*db)) {
        ACHAR own[32], sort[32];
        id.handle().getIntoAsciiBuffer(own, 32);
        // at() relies on the move just made: a move that changes the order gives every standing
        // entity an entry.
        AcDbHandle(plain.m_sorts.at(id)).getIntoAsciiBuffer(sort, 32);
        // The view makes this a comparison of text; two plain arrays would be compared by address
        // and always differ.
        if (std::wstring_view(own) != sort)
            expected.emplace_back(platform::WideToUtf8(own), platform::WideToUtf8(sort));
    }
    const auto after = folder / "moved.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(after).c_str()), Acad::eOk);
    EXPECT_FALSE(expected.empty());
    // Beyond the handles themselves, this requires the file to list its pairs in draw order.
    EXPECT_EQ(SavedPairs(after), expected);
    EXPECT_EQ(dbtest::RunScript("draw_order_oracle.py", {after.string()}).output,
              Handles(order) + "\n");
}

TEST_F(DrawOrder, WhatTheOrderCannotTakeIsRefused) {
    // Makes a second block with one line and gives that line's id. The line and the record are raw
    // pointers and have to be closed by hand, or they would stay open for the rest of the test.
    const AcDbObjectId block = [this] {
        AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
        auto* record = new AcDbBlockTableRecord;
        record->setName(L"B");
        AcDbObjectId id;
        table->add(id, record);
        auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 1, 0));
        AcDbObjectId lineId;
        record->appendAcDbEntity(lineId, line);
        line->close();
        record->close();
        return lineId;
    }();
    // Each row spoils one thing in an otherwise acceptable call: a parent, no direction, no
    // entities, or entities that do not share a block. The status tells a request that is not
    // supported from one that makes no sense.
    const struct {
        const char* what;
        AcDbObjectId parent;
        AcDbObjectIdArray ids;
        AcGe::DrawOrderCmd cmd;
        Acad::ErrorStatus status;
    } cases[] = {
        {"under a parent", lines[1], Ids({lines[0]}), AcGe::kDrawOrderTop,
         Acad::eNotImplementedYet},
        {"no command", AcDbObjectId::kNull, Ids({lines[0]}), AcGe::kDrawOrderNone,
         Acad::eNotImplementedYet},
        {"no entities", AcDbObjectId::kNull, Ids({}), AcGe::kDrawOrderTop, Acad::eInvalidInput},
        {"two blocks", AcDbObjectId::kNull, Ids({lines[0], block}), AcGe::kDrawOrderTop,
         Acad::eInvalidInput},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(acedDrawOrderInherit(c.parent, c.ids, c.cmd), c.status);
    }
}

}  // namespace
