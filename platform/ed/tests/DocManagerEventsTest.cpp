// What the document manager tells its reactors, in order, for each thing done to documents.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/documents/DocManagerReactor.h"
#include "platform/ed/tests/EdTestSupport.h"
#include "platform/testing/TempFolder.h"

namespace {

// Accepts a null document, so that an event without one can still be logged.
std::string Name(const AcApDocument* document) {
    return document != nullptr ? platform::WideToUtf8(document->fileName()) : "null";
}

// Logs each event as "event file" (lock events add the three modes and the command).
class EventLog : public AcApDocManagerReactor {
public:
    void documentCreateStarted(AcApDocument* d) override { add("createStarted", d); }
    void documentCreated(AcApDocument* d) override { add("created", d); }
    void documentToBeDestroyed(AcApDocument* d) override { add("toBeDestroyed", d); }
    // Gets the file name instead of a document, unlike the toBeDestroyed event that comes before
    // it.
    void documentDestroyed(const ACHAR* file) override {
        events.push_back("destroyed " + platform::WideToUtf8(file));
    }
    void documentCreateCanceled(AcApDocument* d) override { add("createCanceled", d); }
    void documentLockModeWillChange(AcApDocument* d, AcAp::DocLockMode mine, AcAp::DocLockMode next,
                                    AcAp::DocLockMode current, const ACHAR* command) override {
        // Logged before the veto, so a refused lock still shows its request in the list.
        addLock("lockWillChange", d, mine, next, current, command);
        if (vetoLocks) veto();
    }
    void documentLockModeChangeVetoed(AcApDocument* d, const ACHAR* command) override {
        events.push_back("lockVetoed " + Name(d) + " " + platform::WideToUtf8(command));
    }
    void documentLockModeChanged(AcApDocument* d, AcAp::DocLockMode before, AcAp::DocLockMode mine,
                                 AcAp::DocLockMode current, const ACHAR* command) override {
        addLock("lockChanged", d, before, mine, current, command);
    }
    void documentBecameCurrent(AcApDocument* d) override { add("becameCurrent", d); }
    void documentToBeActivated(AcApDocument* d) override { add("toBeActivated", d); }
    void documentToBeDeactivated(AcApDocument* d) override { add("toBeDeactivated", d); }
    void documentActivationModified(bool on) override {
        events.push_back(on ? "activation on" : "activation off");
    }
    void documentActivated(AcApDocument* d) override { add("activated", d); }

    std::vector<std::string> events;
    // Makes the reactor refuse each lock change it is asked about while set.
    bool vetoLocks = false;

private:
    void add(const char* event, const AcApDocument* d) {
        events.push_back(std::string(event) + " " + Name(d));
    }
    // Writes the modes as plain numbers in the order the callback got them. For lockWillChange
    // these are the reactor's mine, next and current, for lockChanged before, mine and current. In
    // the expected texts 1 is kAutoWrite, 2 is kNotLocked, 4 is kWrite and 32 is kRead.
    void addLock(const char* event, const AcApDocument* d, int a, int b, int c,
                 const ACHAR* command) {
        events.push_back(std::string(event) + " " + Name(d) + " " + std::to_string(a) + " " +
                         std::to_string(b) + " " + std::to_string(c) + " " +
                         platform::WideToUtf8(command));
    }
};

// Starts each test with two drawings, Drawing1.dxf active and B.dxf in the background, and a log
// attached to the document manager.
class DocManagerEvents : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        // Added before the reactor, so the creation of B.dxf does not show up in the log.
        second = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf");
        acDocManager->addReactor(&log);
    }
    void TearDown() override {
        // Detached before the base class cleans up, because the manager keeps a pointer to a
        // member of this fixture and would go on reporting to it.
        acDocManager->removeReactor(&log);
        // Undoes a bar that a test left on; the document manager is global, so the bar would
        // otherwise last into later tests.
        acDocManager->enableDocumentActivation();
        EdSessionTest::TearDown();
    }

    AcApDocument* second = nullptr;
    EventLog log;
};

// One action and the full list of events it must cause; an empty list means that it must cause
// none.
struct EventCase {
    const char* what;
    std::function<void(AcApDocument* first, AcApDocument* second)> action;
    std::vector<std::string> events;
};

TEST_F(DocManagerEvents, EachChangeIsToldInItsOrder) {
    // The cases show what goes with what. Adding a drawing does not activate it, and
    // setCurDocument gives becameCurrent without the activation events around it. Closing the
    // active drawing reports its end first and then activates the one that is left. Closing all
    // goes through the drawings without activating B.dxf in between.
    const std::vector<EventCase> cases = {
        {"a new drawing is added behind the active one",
         [](AcApDocument*, AcApDocument*) {
             acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"C.dxf");
         },
         {"createStarted C.dxf", "created C.dxf"}},
        {"another drawing is activated",
         [](AcApDocument*, AcApDocument* b) { acDocManager->activateDocument(b); },
         {"toBeDeactivated Drawing1.dxf", "toBeActivated B.dxf", "becameCurrent B.dxf",
          "activated B.dxf"}},
        {"the active drawing is activated again",
         [](AcApDocument* a, AcApDocument*) { acDocManager->activateDocument(a); },
         {}},
        {"another drawing becomes current only",
         [](AcApDocument*, AcApDocument* b) { acDocManager->setCurDocument(b); },
         {"becameCurrent B.dxf"}},
        {"the active drawing is closed",
         [](AcApDocument* a, AcApDocument*) { acDocManager->closeDocument(a); },
         {"toBeDestroyed Drawing1.dxf", "destroyed Drawing1.dxf", "toBeActivated B.dxf",
          "becameCurrent B.dxf", "activated B.dxf"}},
        {"a drawing in the background is closed",
         [](AcApDocument*, AcApDocument* b) { acDocManager->closeDocument(b); },
         {"toBeDestroyed B.dxf", "destroyed B.dxf"}},
        {"every drawing is closed",
         [](AcApDocument*, AcApDocument*) { acDocManager->closeAll(); },
         {"toBeDestroyed Drawing1.dxf", "destroyed Drawing1.dxf", "toBeDestroyed B.dxf",
          "destroyed B.dxf"}},
        {"a lock is taken and let go",
         [](AcApDocument* a, AcApDocument*) {
             // Taking the lock goes from 2 to 4 and letting go from 4 back to 2. On release the
             // command name is reported with # in front, which is how a reactor can tell the two
             // apart.
             acDocManager->lockDocument(a, AcAp::kWrite, L"MOVE");
             acDocManager->unlockDocument(a);
         },
         {"lockWillChange Drawing1.dxf 2 4 2 MOVE", "lockChanged Drawing1.dxf 2 4 4 MOVE",
          "lockWillChange Drawing1.dxf 4 2 4 #MOVE", "lockChanged Drawing1.dxf 4 2 2 #MOVE"}},
        {"locks are let go under the names they were taken for",
         [](AcApDocument* a, AcApDocument*) {
             // Locks nest, so the modes run 2, 1, 32 and back over 1 to 2. The inner lock has no
             // command name, and its release is reported with an empty name without #. The outer
             // release comes back as #PARTIALREGEN, so the name is kept with each lock.
             acDocManager->lockDocument(a, AcAp::kAutoWrite, L"PARTIALREGEN");
             acDocManager->lockDocument(a, AcAp::kRead);
             acDocManager->unlockDocument(a);
             acDocManager->unlockDocument(a);
         },
         {"lockWillChange Drawing1.dxf 2 1 2 PARTIALREGEN",
          "lockChanged Drawing1.dxf 2 1 1 PARTIALREGEN", "lockWillChange Drawing1.dxf 1 32 1 ",
          "lockChanged Drawing1.dxf 1 32 32 ", "lockWillChange Drawing1.dxf 32 1 32 ",
          "lockChanged Drawing1.dxf 32 1 1 ", "lockWillChange Drawing1.dxf 1 2 1 #PARTIALREGEN",
          "lockChanged Drawing1.dxf 1 2 2 #PARTIALREGEN"}},
        {"activation is barred and allowed again",
         [](AcApDocument*, AcApDocument*) {
             // The second call changes nothing and is not reported, and a single enable is enough
             // to lift the bar after two calls.
             acDocManager->disableDocumentActivation();
             acDocManager->disableDocumentActivation();
             acDocManager->enableDocumentActivation();
         },
         {"activation off", "activation on"}},
    };
    for (const EventCase& test : cases) {
        SCOPED_TRACE(test.what);
        // GoogleTest has already run SetUp once for this test, so that state is taken down first
        // and built anew for each case. The last SetUp in the loop is matched by the TearDown that
        // GoogleTest runs at the end.
        TearDown();
        SetUp();
        // The log is a member and outlives the rebuild, so the events of the case before would
        // still be in it.
        log.events.clear();
        // Both pointers are read after SetUp, since the documents of the previous case are gone.
        test.action(document, second);
        EXPECT_EQ(log.events, test.events);
    }
}

TEST_F(DocManagerEvents, OpeningADrawingCreatesAndActivatesIt) {
    kest::testing::TempFolder folder;
    const std::wstring path = folder.Wide("plan.dxf");
    // Writes an empty drawing first, so that there is a file to open.
    ASSERT_EQ(AcDbDatabase().saveAs(path.c_str()), Acad::eOk);
    ASSERT_EQ(acDocManager->appContextOpenDocument(path.c_str()), Acad::eOk);
    const std::string name = platform::WideToUtf8(path);
    // Unlike addDocument, opening a file also activates the new drawing, so the events of creation
    // are followed by those of a switch away from Drawing1.dxf.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"createStarted " + name, "created " + name,
                                        "toBeDeactivated Drawing1.dxf", "toBeActivated " + name,
                                        "becameCurrent " + name, "activated " + name}));
}

TEST_F(DocManagerEvents, ADrawingThatCannotBeReadIsCanceledAndLeavesNoDocument) {
    kest::testing::TempFolder folder;
    const std::wstring path = folder.Wide("missing.dxf");
    EXPECT_EQ(acDocManager->appContextOpenDocument(path.c_str()), Acad::eFileNotFound);
    const std::string name = platform::WideToUtf8(path);
    // The start is already told when the read fails, so a reactor that prepared something at
    // createStarted has to drop it at createCanceled; created does not come.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"createStarted " + name, "createCanceled " + name}));
    // The two drawings of the fixture are left, and the current one has not changed.
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_EQ(acDocManager->curDocument(), document);
}

TEST_F(DocManagerEvents, AVetoedLockIsNotTaken) {
    log.vetoLocks = true;
    EXPECT_EQ(acDocManager->lockDocument(document, AcAp::kWrite, L"ERASE"), Acad::eLockViolation);
    // The request was reported, but after the veto the document holds no lock, so there is nothing
    // to unlock.
    EXPECT_EQ(document->myLockMode(), AcAp::kNotLocked);
    EXPECT_EQ(log.events, (std::vector<std::string>{"lockWillChange Drawing1.dxf 2 4 2 ERASE",
                                                    "lockVetoed Drawing1.dxf ERASE"}));
    // The same request goes through once the reactor stops vetoing, so the refusal left nothing
    // behind.
    log.vetoLocks = false;
    EXPECT_EQ(acDocManager->lockDocument(document, AcAp::kWrite, L"ERASE"), Acad::eOk);
    EXPECT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
}

TEST_F(DocManagerEvents, ABarredActivationKeepsTheActiveDrawing) {
    acDocManager->disableDocumentActivation();
    EXPECT_FALSE(acDocManager->isDocumentActivationEnabled());
    // A barred switch is refused with a status, and the active drawing stays as it is until
    // activation is enabled again.
    EXPECT_EQ(acDocManager->activateDocument(second), Acad::eNotApplicable);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), document);
}

TEST_F(DocManagerEvents, ARemovedReactorHearsNothingMore) {
    acDocManager->removeReactor(&log);
    // Would add four events to the log if the reactor were still attached.
    acDocManager->activateDocument(second);
    EXPECT_TRUE(log.events.empty());
}

}  // namespace
