/*
 * Records as text what reactors hear from a database and from a line, and compares the record with
 * an expected list. Database and object recorders write into one shared log, so the order between
 * the two kinds shows as well. Steps act on the line through small fixture helpers whose smart
 * pointers close it on return, and that close sends the last notices. Before a step is run the log
 * is cleared, so that notices of the set-up do not count. The database is given plain pointers to
 * the reactors, so they must outlive it or be removed from it first.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/ObjectReactor.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// The mark begins with a space so it can be appended directly to a notice: "modified" becomes
// "modified undoing" while an undo or redo is running.
std::string Undoing(const AcDbObject* object) { return object->isUndoing() ? " undoing" : ""; }

// Writes what the database tells of lines and of its header, and its goodbye.
class DatabaseRecorder : public AcDbDatabaseReactor {
public:
    explicit DatabaseRecorder(Log& log) : m_log(log) {}

    void objectAppended(const AcDbDatabase*, const AcDbObject* obj) override {
        note("db appended", obj);
    }
    void objectUnAppended(const AcDbDatabase*, const AcDbObject* obj) override {
        note("db unappended", obj);
    }
    void objectReAppended(const AcDbDatabase*, const AcDbObject* obj) override {
        note("db reappended", obj);
    }
    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* obj) override {
        note("db opened for modify", obj);
    }
    void objectModified(const AcDbDatabase*, const AcDbObject* obj) override {
        note("db modified", obj);
    }
    void objectErased(const AcDbDatabase*, const AcDbObject* obj, Adesk::Boolean erased) override {
        note(erased ? "db erased" : "db unerased", obj);
    }
    void headerSysVarWillChange(const AcDbDatabase*, const ACHAR* name) override {
        m_log.push_back("db will change " + platform::WideToUtf8(name));
    }
    void headerSysVarChanged(const AcDbDatabase*, const ACHAR* name, Adesk::Boolean ok) override {
        m_log.push_back("db changed " + platform::WideToUtf8(name) + (ok ? "" : " refused"));
    }
    void goodbye(const AcDbDatabase*) override { m_log.push_back("db goodbye"); }

private:
    void note(const char* what, const AcDbObject* obj) {
        // Appending a line can also touch other objects, such as the block record that holds it.
        // Letting through lines alone keeps the expected lists independent of that.
        if (obj->isKindOf(AcDbLine::desc())) m_log.push_back(what + Undoing(obj));
    }
    Log& m_log;
};

// Needs no filter by class, since it hears only from objects it was attached to, which addLine
// does for its line.
class ObjectRecorder : public AcDbObjectReactor {
public:
    explicit ObjectRecorder(Log& log) : m_log(log) {}

    void erased(const AcDbObject* obj, Adesk::Boolean erasing) override {
        m_log.push_back((erasing ? "erased" : "unerased") + Undoing(obj));
    }
    void openedForModify(const AcDbObject* obj) override {
        m_log.push_back("opened for modify" + Undoing(obj));
    }
    void modified(const AcDbObject* obj) override { m_log.push_back("modified" + Undoing(obj)); }
    void unappended(const AcDbObject* obj) override {
        m_log.push_back("unappended" + Undoing(obj));
    }
    void reappended(const AcDbObject* obj) override {
        m_log.push_back("reappended" + Undoing(obj));
    }
    // This notice brings an id and no object, so there is no undo state to ask for, and the
    // expected lists show a plain "closed" even during an undo.
    void objectClosed(const AcDbObjectId) override { m_log.push_back("closed"); }

private:
    Log& m_log;
};

class DatabaseReactor : public dbtest::DrawingTest {
protected:
    // The drawing goes while its reactors are still there to hear its goodbye.
    ~DatabaseReactor() override { db.reset(); }

    // Fetched anew at each call because the tests replace `db`; a stored reference would still
    // point into the database that is gone.
    platform::db::UndoLog& undo() { return db->undoLog(); }

    // A line in model space with the object recorder attached.
    AcDbObjectId addLine() {
        const AcDbObjectId id = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
        // The recorder is attached in a second opening, after the append is finished, so it does
        // not hear of the append itself.
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        line->addReactor(&objectRecorder);
        return id;
    }
    // The change gives the "opened for modify" notices at once. The "modified" and "closed" ones
    // come when the pointer goes out of scope and closes the line.
    void moveEnd(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        line->setEndPoint({5, 5, 0});
    }
    void erase(const AcDbObjectId& id, bool erasing) {
        // The last argument also admits erased objects; without it the line could not be opened
        // again to unerase it.
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite, true);
        line->erase(erasing);
    }
    // What the step does, run as one undo group.
    void inGroup(const std::function<void()>& step) {
        // Grouping makes one undo() call take back the whole step, as with addLine, which opens
        // the line twice.
        undo().beginGroup();
        step();
        undo().endGroup();
    }

    // Must stay declared ahead of the recorders: members are initialised in order of declaration,
    // and both recorders take a reference to the log.
    Log log;
    DatabaseRecorder databaseRecorder{log};
    ObjectRecorder objectRecorder{log};
    AcDbObjectId line;
};

// For each operation, what the line's reactor and the database's reactor hear, in order.
TEST_F(DatabaseReactor, EachOperationIsToldInTheHostsOrder) {
    // The functions reach `line` and `db` through the fixture when they run, not when the table is
    // built. They therefore act on the line and database that the loop below makes for their own
    // case.
    const struct {
        const char* what;
        std::function<void()> before;  // not recorded
        std::function<void()> step;
        Log told;
    } cases[] = {
        {"append",
         {},
         [&] {
             // This line never gets the object recorder, so the database's notices stand alone in
             // the expected list.
             add(new AcDbLine({0, 0, 0}, {2, 0, 0}));
         },
         {"db appended", "db modified"}},
        {"cancelled append",
         {},
         [&] {
             auto* added = new AcDbLine({0, 0, 0}, {2, 0, 0});
             AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
             space->appendAcDbEntity(added);
             // The line is still open from the append. Cancelling in place of closing drops it, so
             // the "db modified" that a close would bring is not sent.
             added->cancel();
         },
         {"db appended"}},
        {"open for read", {}, [&] { AcDbObjectPointer<AcDbLine> read(line, AcDb::kForRead); }, {}},
        {"open for write, no change",
         {},
         [&] { AcDbObjectPointer<AcDbLine> write(line, AcDb::kForWrite); },
         {}},
        {"modify",
         {},
         [&] { moveEnd(line); },
         {"opened for modify", "db opened for modify", "modified", "db modified", "closed"}},
        {"erase",
         {},
         [&] { erase(line, true); },
         {"erased", "db erased", "modified", "db modified", "closed"}},
        {"unerase",
         [&] { erase(line, true); },
         [&] { erase(line, false); },
         {"unerased", "db unerased", "modified", "db modified", "closed"}},
        {"undo of a change",
         [&] { inGroup([&] { moveEnd(line); }); },
         [&] { undo().undo(); },
         {"modified undoing", "db modified undoing", "closed"}},
        {"undo of an erase",
         [&] { inGroup([&] { erase(line, true); }); },
         [&] { undo().undo(); },
         {"unerased undoing", "db unerased undoing", "modified undoing", "db modified undoing",
          "closed"}},
        {"undo of an append",
         [&] { inGroup([&] { line = addLine(); }); },
         [&] { undo().undo(); },
         {"unappended undoing", "db unappended undoing"}},
        {"redo of an append",
         [&] {
             // `line` is replaced by the one added inside the group. That is the line the undo
             // removes, and it carries the object recorder.
             inGroup([&] { line = addLine(); });
             undo().undo();
         },
         [&] { undo().redo(); },
         {"reappended undoing", "db reappended undoing"}},
        {"undo of a redone append",
         [&] {
             inGroup([&] { line = addLine(); });
             undo().undo();
             // A redone append has to be open to undo again, with the same notices as the first
             // time.
             undo().redo();
         },
         [&] { undo().undo(); },
         {"unappended undoing", "db unappended undoing"}},
        {"header variable",
         {},
         [&] { db->setLtscale(2.0); },
         {"db will change LTSCALE", "db changed LTSCALE"}},
        {"refused header variable",
         {},
         [&] { db->setLtscale(-1.0); },
         {"db will change LTSCALE", "db changed LTSCALE refused"}},
        {"removed reactor",
         [&] { db->removeReactor(&databaseRecorder); },
         [&] { moveEnd(line); },
         {"opened for modify", "modified", "closed"}},
        {"deleted database", {}, [&] { db.reset(); }, {"db goodbye"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh database per case keeps undo history, reactors and header values of one case out
        // of the next.
        db = std::make_unique<AcDbDatabase>();
        // The assignment above destroyed the previous case's database, so the host must not go on
        // holding it as the working one.
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        line = addLine();
        db->addReactor(&databaseRecorder);
        db->addReactor(&databaseRecorder);  // a second adding changes nothing
        if (c.before) c.before();
        // Besides the notices of `before`, this drops the "db goodbye" that the previous case's
        // database sent when it was replaced.
        log.clear();
        c.step();
        EXPECT_EQ(log, c.told);
    }
}

// One of many reactors, writing its number with what it hears of lines; `onModified` runs once,
// at the first change it hears of.
class Numbered : public AcDbDatabaseReactor {
public:
    Numbered(Log& log, int number) : m_log(log), m_number(number) {}

    void objectAppended(const AcDbDatabase*, const AcDbObject* obj) override {
        note("appended", obj);
    }
    void objectModified(const AcDbDatabase*, const AcDbObject* obj) override {
        note("modified", obj);
        // The exchange empties the member before the call, so a notice sent from inside the
        // callback cannot start it again. The call stands outside the filter in note(), so a
        // change to an object of another class sets it off too.
        if (onModified) std::exchange(onModified, {})();
    }
    void objectErased(const AcDbDatabase*, const AcDbObject* obj, Adesk::Boolean erased) override {
        note(erased ? "erased" : "unerased", obj);
    }

    std::function<void()> onModified;

private:
    void note(const char* what, const AcDbObject* obj) {
        if (obj->isKindOf(AcDbLine::desc()))
            m_log.push_back(std::to_string(m_number) + " " + what + Undoing(obj));
    }
    Log& m_log;
    int m_number;
};

// Every reactor hears every notice in the order the reactors were added, however many there
// are; one that the first removes is not told, one it adds is told from the next notice on.
TEST_F(DatabaseReactor, ManyReactorsAreToldInTheOrderTheyWereAdded) {
    // With a count of 1 the first reactor is also the last and removes itself while it is being
    // told, after which only the late one hears the erase.
    for (const int count : {1, 3, 8, 9, 12}) {
        SCOPED_TRACE(count);
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        std::vector<std::unique_ptr<Numbered>> reactors;
        for (int i = 0; i < count; ++i) {
            reactors.push_back(std::make_unique<Numbered>(log, i));
            // The database gets a plain pointer while the vector keeps ownership, hence the
            // removal at the end of the pass.
            db->addReactor(reactors.back().get());
        }
        Numbered late(log, 99);
        // Changes the list of reactors while the database is going through it, which is the
        // situation under test.
        reactors.front()->onModified = [&] {
            db->removeReactor(reactors.back().get());
            db->addReactor(&late);
        };
        log.clear();
        // Adding and closing the line gives "appended" and "modified"; erasing it gives "erased"
        // and a second "modified". Numbered ignores the remaining notices.
        line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
        erase(line, true);
        const auto told = [](int number, const char* what) {
            return std::to_string(number) + " " + what;
        };
        // For a count of 3 the list is: 0, 1, 2 appended; 0, 1 modified; 0, 1, 99 erased; 0, 1, 99
        // modified. Reactor 2 drops out before its turn at the first "modified", and 99 joins one
        // notice later.
        Log expected;
        for (int i = 0; i < count; ++i) expected.push_back(told(i, "appended"));
        // The first removes the last when it hears of the new line's close, and adds one.
        expected.push_back(told(0, "modified"));
        for (int i = 1; i < count - 1; ++i) expected.push_back(told(i, "modified"));
        for (const char* what : {"erased", "modified"}) {
            for (int i = 0; i < count - 1; ++i) expected.push_back(told(i, what));
            expected.push_back(told(99, what));
        }
        EXPECT_EQ(log, expected);
        // `db` outlives this pass, while the vector and `late` do not. Left attached, they would
        // be told of the database's end after their own.
        for (const auto& reactor : reactors) db->removeReactor(reactor.get());
        db->removeReactor(&late);
    }
}

TEST_F(DatabaseReactor, UndoneAppendsComeBackAsTheyWere) {
    db->addReactor(&databaseRecorder);
    inGroup([&] { line = addLine(); });
    ASSERT_EQ(undo().undo(), Acad::eOk);
    // The id held since the append stays usable throughout: undo turns it to erased, and redo
    // makes the same id refer to the live line again.
    EXPECT_TRUE(line.isErased());
    ASSERT_EQ(undo().redo(), Acad::eOk);
    EXPECT_FALSE(line.isErased());
    AcDbObjectPointer<AcDbLine> back(line, AcDb::kForRead);
    // The end point is the one addLine gave, so redo restores the geometry along with the object's
    // presence.
    EXPECT_EQ(back->endPoint(), AcGePoint3d(1, 0, 0));
}

}  // namespace
