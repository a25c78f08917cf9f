/*
 * Tests drawings that are left in memory for the end of the process instead of being freed.
 * GoUnheard tells from the stubs whether freeing the objects could be noticed, LeaveToProcessEnd
 * marks a drawing, and deleting a marked one then either leaves its objects in place or frees them
 * as usual. Reactors that write to a shared log and a class that counts its destructor calls make
 * visible which of the two happened.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/database/ProcessEnd.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/ObjectReactor.h"
#include "platform/db/testing/DbTestSupport.h"

// An application's object whose destructor is heard.
class KestGoingNote : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(KestGoingNote);
    ~KestGoingNote() override { ++destroyed; }
    static inline int destroyed = 0;
};

ACRX_DXF_DEFINE_MEMBERS(KestGoingNote, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        KESTGOINGNOTE, KestTests)

namespace {

using Log = std::vector<std::string>;

// Writes what it stands for when the database or object says goodbye.
template <class Reactor, class Teller>
class GoodbyeRecorder : public Reactor {
public:
    // Keeps a reference to the log, so the log has to outlive the recorder.
    GoodbyeRecorder(Log& log, std::string what) : m_log(log), m_what(std::move(what)) {}
    void goodbye(const Teller*) override { m_log.push_back(m_what); }

private:
    Log& m_log;
    std::string m_what;
};

class ProcessEnd : public dbtest::DrawingTest {
protected:
    // The class must be registered before the tests make objects of it.
    ProcessEnd() { KestGoingNote::rxInit(); }
    ~ProcessEnd() override {
        // The drawing goes first, while the class of its objects is still registered and the
        // recorders, which are members, are still alive to be called.
        db.reset();
        deleteAcRxClass(KestGoingNote::desc());
    }

    const platform::db::StubMap& stubs() const { return platform::db::DatabaseAccess::stubs(*db); }
    AcDbObjectId addLine() { return add(new AcDbLine({0, 0, 0}, {1, 0, 0})); }
    void withLine(const AcDbObjectId& id, const std::function<void(AcDbLine&)>& change) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        ASSERT_EQ(line.openStatus(), Acad::eOk);
        change(*line);
    }

    // Declared before the recorders, which hold a reference to it, and so destroyed after them.
    Log log;
    GoodbyeRecorder<AcDbDatabaseReactor, AcDbDatabase> databaseRecorder{log, "database goodbye"};
    GoodbyeRecorder<AcDbObjectReactor, AcDbObject> recorder{log, "object goodbye"};
};

TEST_F(ProcessEnd, ADrawingGoesUnheardUnlessAnObjectHasAReactorIsOpenOrOfAnApplication) {
    EXPECT_TRUE(platform::db::GoUnheard(stubs()));
    const AcDbObjectId line = addLine();
    EXPECT_TRUE(platform::db::GoUnheard(stubs()));

    withLine(line, [&](AcDbLine& opened) {
        opened.addReactor(&recorder);
        EXPECT_FALSE(platform::db::GoUnheard(stubs())) << "open";
    });
    EXPECT_FALSE(platform::db::GoUnheard(stubs())) << "a reactor of its own";
    // With the reactor gone and the line closed again, the answer goes back to true: it follows
    // the present state and not what once happened.
    withLine(line, [&](AcDbLine& opened) { opened.removeReactor(&recorder); });
    EXPECT_TRUE(platform::db::GoUnheard(stubs()));

    addNamed(L"NOTE", new KestGoingNote);
    EXPECT_FALSE(platform::db::GoUnheard(stubs())) << "an application's class";
}

TEST_F(ProcessEnd, ALeftDrawingStillSaysGoodbyeAndKeepsItsObjectsInPlace) {
    const AcDbObjectId line = addLine();
    db->addReactor(&databaseRecorder);
    platform::db::LeaveToProcessEnd(*db);
    db.reset();
    EXPECT_EQ(log, Log{"database goodbye"});
    // The stub and its object were not freed.
    ASSERT_TRUE(line.stub()->hasObject());
    EXPECT_TRUE(line.stub()->object()->isKindOf(AcDbLine::desc()));
}

// Where a destructor would be heard, the left drawing is freed as any other.
TEST_F(ProcessEnd, ALeftDrawingWhoseObjectsWouldBeHeardIsFreedAsEver) {
    const AcDbObjectId line = addLine();
    withLine(line, [&](AcDbLine& opened) { opened.addReactor(&recorder); });
    addNamed(L"NOTE", new KestGoingNote);
    // The counter is shared by the whole program and never reset, so the test looks at the
    // difference.
    const int destroyedBefore = KestGoingNote::destroyed;
    db->addReactor(&databaseRecorder);
    platform::db::LeaveToProcessEnd(*db);
    db.reset();
    // The drawing says goodbye before its objects are destroyed, and the log keeps that order.
    EXPECT_EQ(log, (Log{"database goodbye", "object goodbye"}));
    EXPECT_EQ(KestGoingNote::destroyed, destroyedBefore + 1);
}

TEST_F(ProcessEnd, ADrawingIsLeftOnlyWhenAskedAndOnlyOnce) {
    // Asking also takes the mark away: the answer is false before marking, true once after it and
    // false from then on.
    EXPECT_FALSE(platform::db::TakeLeftToProcessEnd(*db));
    platform::db::LeaveToProcessEnd(*db);
    EXPECT_TRUE(platform::db::TakeLeftToProcessEnd(*db));
    EXPECT_FALSE(platform::db::TakeLeftToProcessEnd(*db));
}

}  // namespace
