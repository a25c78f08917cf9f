/*
 * Checks what attaching, loading and unloading the library does to process-wide state: the
 * resource chain, the CAD hook, the class and service registries, and the class section of saved
 * drawings. The ModuleAttach tests use the library as it is attached at program start, while each
 * ModuleEntry test loads it as an application first and unloads it afterwards. All of this state
 * outlives a single test, so a test that takes something away either puts it back, leaves the
 * module unloaded for good, or works in a child process. The last fixture covers text queued for a
 * document's command line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "geometry/core/CadInterface.h"
#include "platform/base/modules/Resources.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/PendingInput.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/ProcessAttach.h"
#include "platform/rx/Services.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "plinth/common/ModuleInstance.h"
#include "plinth/common/SystemHelpers.h"
#include "plinth/module/PlinthApp.h"
#include "plinth/module/Rectangle.h"
#include "plinth/tests/DocumentSession.h"

BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, void* lpReserved);

namespace {

// The library is linked into the tests, so it is attached; loading it by name makes it an
// application as well, as the main plug-in does.
class ModuleEntry : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a module that
    // did not load.
    void SetUp() override {
        ASSERT_TRUE(acrxLoadModule(L"Plinth.dll", false))
            << platform::WideToUtf8(acrxDynamicLinker->lastError());
    }
    // The result is ignored on purpose: some tests have already unloaded the module when they end.
    void TearDown() override { acrxUnloadModule(L"Plinth.dll"); }
};

TEST(ModuleAttach, TheInstanceHandleNamesTheLibrarysOwnFile) {
    ASSERT_NE(PlinthInstance(), nullptr);
    const std::filesystem::path file(cmnCommonFuncs::GetAppFileName().GetString());
    EXPECT_EQ(file.filename(), "libPlinth.so");
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(ModuleAttach, TheLibraryJoinsTheResourceChainAsAnExtensionModule) {
    const std::vector<HMODULE> order = platform::ResourceSearchOrder();
    // The search starts at the second entry, so finding the library only at the head of the order
    // would not count.
    EXPECT_NE(std::find(order.begin() + 1, order.end(), PlinthInstance()), order.end());
}

TEST(ModuleAttach, TheCadProgramsUiLibraryIsInitialised) {
    EXPECT_TRUE(platform::rx::AcUiInitialised());
}

TEST(ModuleAttach, ADetachWithoutAttachmentStillTakesTheCadHookBack) {
    ASSERT_NE(kest::GetCADInterface(), nullptr);
    // The sequence is detach, detach, attach. It must end with the attach, because later tests in
    // the same process expect the hook and the chain entry to be there.
    EXPECT_TRUE(DllMain(PlinthInstance(), DLL_PROCESS_DETACH, nullptr));
    EXPECT_EQ(kest::GetCADInterface(), nullptr);
    // The extension module is no longer attached now: only the hook is taken back.
    EXPECT_TRUE(DllMain(PlinthInstance(), DLL_PROCESS_DETACH, nullptr));
    EXPECT_EQ(kest::GetCADInterface(), nullptr);
    EXPECT_TRUE(DllMain(PlinthInstance(), DLL_PROCESS_ATTACH, nullptr));
    EXPECT_NE(kest::GetCADInterface(), nullptr);
    const std::vector<HMODULE> order = platform::ResourceSearchOrder();
    // Exactly one entry shows that the first detach removed the old one; had it stayed, attaching
    // again would give two.
    EXPECT_EQ(std::count(order.begin() + 1, order.end(), PlinthInstance()), 1);
}

TEST_F(ModuleEntry, InitialisationRegistersTheRectangleClassAndServiceAndUnlocksTheLibrary) {
    AcRxClass* rectangle = AcRectangle::desc();
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(std::wstring(rectangle->dxfName()), L"ACRECT");
    EXPECT_EQ(rectangle->myParent(), AcDbEntity::desc());
    // The lookup by DXF name must give the very same descriptor object, not merely one with equal
    // fields.
    EXPECT_EQ(acrxFindClassByDxfName(L"ACRECT"), rectangle);
    EXPECT_TRUE(acrxServiceIsRegistered(L"AcRectangle"));
    // ObjectARX refuses to unload a locked application, so TearDown depends on this.
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"Plinth.dll"));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"Plinth.dll"));
}

TEST_F(ModuleEntry, UnloadRemovesTheClassAndServiceAndASecondLoadRegistersThemAgain) {
    ASSERT_TRUE(acrxUnloadModule(L"Plinth.dll"));
    EXPECT_EQ(AcRectangle::desc(), nullptr);
    EXPECT_FALSE(acrxServiceIsRegistered(L"AcRectangle"));
    // The second load also leaves the module loaded for TearDown to unload.
    ASSERT_TRUE(acrxLoadModule(L"Plinth.dll", false));
    EXPECT_NE(AcRectangle::desc(), nullptr);
    EXPECT_TRUE(acrxServiceIsRegistered(L"AcRectangle"));
}

TEST_F(ModuleEntry, TheApplicationHoldsAnEmptyPropertyManagerWhileInitialised) {
    const AcRxDynPropManager* manager = PlinthApplication().GetDynPropManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->properties().empty());
    ASSERT_TRUE(acrxUnloadModule(L"Plinth.dll"));
    // The application is asked again instead of using the earlier pointer, which belongs to the
    // time before the unload.
    EXPECT_EQ(PlinthApplication().GetDynPropManager(), nullptr);
}

TEST_F(ModuleEntry, RegisteringTheRectangleAgainKeepsItsClass) {
    AcRxClass* registered = AcRectangle::desc();
    AcRectangle::rxInit(&cmnAcadDB::RectangleAppNameCallback);
    EXPECT_EQ(AcRectangle::desc(), registered);
}

TEST_F(ModuleEntry, ADifferentClassUnderTheRectanglesNameStopsTheSession) {
    // EXPECT_DEATH runs the block in a child process, so replacing the class there leaves this
    // process's registry alone and TearDown still finds the real class. The replacement has the
    // same class name but another parent and DXF name, which is what rxInit must refuse.
    EXPECT_DEATH(
        {
            deleteAcRxClass(AcRectangle::desc());
            newAcRxClass(L"AcRectangle", L"AcDbObject", 0, nullptr, L"OTHERRECT", L"Other",
                         nullptr);
            AcRectangle::rxInit(&cmnAcadDB::RectangleAppNameCallback);
        },
        "Class mismatch");
}

TEST_F(ModuleEntry, AnUnloadWithoutTheServiceRemovesNothingElse) {
    // The temporary unique_ptr takes the removed service object and deletes it at the end of the
    // statement.
    std::unique_ptr<AcRxObject>(acrxServiceDictionary->remove(L"AcRectangle"));
    acrxRegisterService(L"Other");
    // The entry point is called directly, so the dynamic linker still regards the module as
    // loaded. The init message at the end brings class and service back, ready for the regular
    // unload in TearDown.
    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr), AcRx::kRetOK);
    EXPECT_TRUE(acrxServiceIsRegistered(L"Other"));
    std::unique_ptr<AcRxObject>(acrxServiceDictionary->remove(L"Other"));
    EXPECT_EQ(AcRectangle::desc(), nullptr);
    EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
}

TEST_F(ModuleEntry, OtherMessagesAnswerOkAndChangeNothing) {
    // 1 and 2 are left out because they are the init and unload messages in ObjectARX.
    for (int code : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        EXPECT_EQ(acrxEntryPoint(static_cast<AcRx::AppMsgCode>(code), nullptr), AcRx::kRetOK);
        EXPECT_NE(AcRectangle::desc(), nullptr) << code;
        EXPECT_TRUE(acrxServiceIsRegistered(L"AcRectangle")) << code;
    }
}

TEST_F(ModuleEntry, TheRectanglesApplicationNameChangesOnlyForReleaseFourteen) {
    // The callback may swap the pointer it is given, so the checks compare addresses, not text.
    // Only the rectangle class together with kDHL_1014 leads to a swap; either condition alone
    // leaves the pointer as it was. The replacement is released with acutDelString, while own is a
    // local array and must not be.
    ACHAR own[] = L"CommonRect";
    ACHAR* name = own;
    cmnAcadDB::RectangleAppNameCallback(AcRectangle::desc(), name, AcDb::kDHL_1015);
    EXPECT_EQ(name, own);
    cmnAcadDB::RectangleAppNameCallback(AcDbEntity::desc(), name, AcDb::kDHL_1014);
    EXPECT_EQ(name, own);
    cmnAcadDB::RectangleAppNameCallback(AcRectangle::desc(), name, AcDb::kDHL_1014);
    ASSERT_NE(name, own);
    EXPECT_EQ(std::wstring(name), cmnAcadDB::kRectangleAppName);
    acutDelString(name);
}

// The class section of a drawing with a rectangle saved for the given version.
std::string ClassSectionOf(AcDb::AcDbDwgVersion version) {
    AcDbDatabase database;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    platform::db::AppendNewEntity(*space, new AcRectangle, id);
    // Closes the model space record before saving, so that it is not still open for write while
    // the database is written out.
    space.close();
    kest::testing::TempFolder folder;
    EXPECT_EQ(database.saveAs(folder.Wide("rect.dxf").c_str(), true, version), Acad::eOk);
    const std::string text = kest::testing::ReadBytes(folder / "rect.dxf");
    // The section runs from the first CLASSES up to the next ENDSEC. If CLASSES is absent, substr
    // throws and the test fails.
    const size_t start = text.find("CLASSES");
    return text.substr(start, text.find("ENDSEC", start) - start);
}

TEST_F(ModuleEntry, ADrawingSavedForReleaseFourteenNamesTheRectanglesApplicationText) {
    EXPECT_NE(
        ClassSectionOf(AcDb::kDHL_1014).find(platform::WideToUtf8(cmnAcadDB::kRectangleAppName)),
        std::string::npos);
    const std::string current = ClassSectionOf(AcDb::kDHL_CURRENT);
    // In a DXF class entry the DXF name is followed by group 2 with the class name and group 3
    // with the application name, so this matches three consecutive values of one entry.
    EXPECT_NE(current.find("ACRECT\r\n  2\r\nAcRectangle\r\n  3\r\nCommonRect\r\n"),
              std::string::npos)
        << current;
}

class SendWithoutUndo : public DocumentSession {
protected:
    // The queue is shared by the whole process; strings left in it would be counted by later
    // tests.
    ~SendWithoutUndo() override { platform::ed::pendingStrings().clear(); }
};

TEST_F(SendWithoutUndo, TheTextIsQueuedAndUndoRecordingIsLeftAsItWas) {
    // Both starting states are tried, since a call that simply switched recording on at the end
    // would pass with the first one alone.
    for (const bool recording : {true, false}) {
        db()->disableUndoRecording(!recording);
        EXPECT_EQ(
            cmnCommonFuncs::sendStringToExecuteNoUndo(document, L"_REGEN ", true, false, true),
            Acad::eOk);
        EXPECT_EQ(db()->undoRecording(), recording);
    }
    ASSERT_EQ(platform::ed::pendingStrings().size(), 2u);
    // The trailing space of the string sent ends the input and is not part of the queued text.
    EXPECT_EQ(platform::ed::pendingStrings().front().input.front().text, L"_REGEN");
    EXPECT_EQ(cmnCommonFuncs::sendStringToExecuteNoUndo(nullptr, L"X ", true, false, true),
              Acad::eInvalidInput);
    // Recording is off here because the loop's second pass left it so; the refused call must not
    // switch it on.
    EXPECT_FALSE(db()->undoRecording());
}

}  // namespace
