// The editor's reactors hear every save of a drawing: before, after and when it fails; a veto
// stops it, and a document saved under another file takes that file's name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/tests/EdTestSupport.h"
#include "platform/rx/RxDictionary.h"
#include "platform/testing/TempFolder.h"

namespace {

// Writes each notification down as one line of text, so a test can compare both the order of
// events and the document name visible at that moment.
class SaveLog : public AcEditorReactor {
public:
    void beginSave(AcDbDatabase* database, const ACHAR* intended) override {
        events.push_back("begin " + platform::WideToUtf8(intended) + " " + Owner(database));
        // The event is logged before the veto, so a refused save still shows its begin line.
        if (refuse) veto();
    }
    void saveComplete(AcDbDatabase* database, const ACHAR* actual) override {
        events.push_back("complete " + platform::WideToUtf8(actual) + " " + Owner(database));
    }
    void abortSave(AcDbDatabase* database) override {
        events.push_back("abort " + Owner(database));
    }

    std::vector<std::string> events;
    // Set by a test to make the next beginSave veto; it stays in force until it is cleared.
    bool refuse = false;

private:
    // The name of the document the database belongs to, as the reactor sees it.
    static std::string Owner(AcDbDatabase* database) {
        const AcApDocument* document = acDocManager->document(database);
        // A database without a document is logged as "-" so that the null pointer is not followed.
        return document != nullptr ? platform::WideToUtf8(document->fileName()) : "-";
    }
};

class SaveEvents : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        // The editor is given a pointer to a fixture member, so the reactor has to be removed
        // while the log still exists.
        acedEditor->addReactor(&log);
    }
    void TearDown() override {
        acedEditor->removeReactor(&log);
        EdSessionTest::TearDown();
    }
    // Gives the full path in the same UTF-8 form as the log, so the two can be compared as
    // strings.
    std::string Path(const char* name) const { return platform::WideToUtf8(folder.Wide(name)); }

    kest::testing::TempFolder folder;
    SaveLog log;
};

TEST_F(SaveEvents, ASaveIsToldBeforeAndAfterAndRenamesTheDocument) {
    const std::wstring path = folder.Wide("plan.dxf");
    ASSERT_EQ(database()->saveAs(path.c_str()), Acad::eOk);
    // The begin line still carries the old name and the complete line the new one, so the document
    // has been renamed by the time saveComplete is called.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"begin " + Path("plan.dxf") + " Drawing1.dxf",
                                        "complete " + Path("plan.dxf") + " " + Path("plan.dxf")}));
    EXPECT_STREQ(document->fileName(), path.c_str());
}

TEST_F(SaveEvents, AVetoedSaveWritesNothingAndIsAborted) {
    log.refuse = true;
    const std::wstring path = folder.Wide("plan.dxf");
    // A veto surfaces as eUserBreak. The reactor then hears abortSave in place of saveComplete,
    // and the document keeps its name.
    EXPECT_EQ(database()->saveAs(path.c_str()), Acad::eUserBreak);
    EXPECT_FALSE(std::filesystem::exists(folder / "plan.dxf"));
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin " + Path("plan.dxf") + " Drawing1.dxf",
                                                    "abort Drawing1.dxf"}));
    EXPECT_STREQ(document->fileName(), L"Drawing1.dxf");
    // A veto leaves no lasting state behind: the same database saves normally to the same path,
    // with one begin and one complete event.
    log.refuse = false;
    log.events.clear();
    EXPECT_EQ(database()->saveAs(path.c_str()), Acad::eOk);
    EXPECT_EQ(log.events.size(), 2u);
}

TEST_F(SaveEvents, AFailedWriteIsAborted) {
    // The parent folder does not exist, so the write itself fails. The reactor gets the same pair
    // of events as after a veto, and only the returned status differs.
    const std::wstring path = folder.Wide("no such folder/plan.dxf");
    EXPECT_NE(database()->saveAs(path.c_str()), Acad::eOk);
    EXPECT_EQ(log.events, (std::vector<std::string>{
                              "begin " + Path("no such folder/plan.dxf") + " Drawing1.dxf",
                              "abort Drawing1.dxf"}));
}

TEST_F(SaveEvents, AnExportUnderAnotherFileIsNoSave) {
    // dxfOut writes the drawing without telling the reactor and without renaming the document,
    // unlike saveAs.
    EXPECT_EQ(database()->dxfOut(folder.Wide("copy.dxf").c_str()), Acad::eOk);
    EXPECT_TRUE(log.events.empty());
    EXPECT_STREQ(document->fileName(), L"Drawing1.dxf");
}

TEST_F(SaveEvents, TheEditorIsTheObjectRegisteredUnderItsName) {
    AcRxObject* registered = acrxSysRegistry()->at(L"AcEditor");
    // The cast proves the registered object's class at run time before the pointer is compared.
    ASSERT_NE(AcEditor::cast(registered), nullptr);
    EXPECT_EQ(AcEditor::cast(registered), acedEditorPtr());
    // The dictionary is an AcRxObject too, but no editor, so the cast has to give null.
    EXPECT_EQ(AcEditor::cast(acrxSysRegistry()), nullptr);
}

}  // namespace
