// An open drawing holds its file against writers, movers and deleters of any process, and
// leaves the owner record that tells who has it, until it closes or moves to a new file.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/base/files/FileApi.h"
#include "platform/db/database/Database.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/WhoHasInfo.h"
#include "platform/testing/ChildProcess.h"
#include "platform/testing/TempFolder.h"

namespace {

using kest::testing::ChildProcess;

class DrawingFileHoldTest : public testing::Test {
protected:
    void SetUp() override {
        path = folder.Wide("Plan.dxf");
        ASSERT_EQ(AcDbDatabase().saveAs(path.c_str()), Acad::eOk);
    }
    void TearDown() override { acDocManager->closeAll(); }

    AcApDocument* Open() {
        EXPECT_EQ(acDocManager->appContextOpenDocument(path.c_str()), Acad::eOk);
        return acDocManager->curDocument();
    }

    static DWORD DeleteError(const std::wstring& file) {
        if (DeleteFileW(file.c_str())) return 0;
        return GetLastError();
    }

    static DWORD WriteOpenError(const std::wstring& file) {
        const HANDLE opened =
            CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (opened == INVALID_HANDLE_VALUE) return GetLastError();
        CloseHandle(opened);
        return 0;
    }

    static bool Owner(const std::wstring& file, std::wstring& user) {
        ACHAR name[platform::ed::kWhoHasTextSize] = {};
        ACHAR computer[platform::ed::kWhoHasTextSize] = {};
        ACHAR time[platform::ed::kWhoHasTextSize] = {};
        if (!acedGetWhoHasInfo(file.c_str(), name, computer, time)) return false;
        user = name;
        return computer[0] != L'\0' && time[0] != L'\0';
    }

    kest::testing::TempFolder folder;
    std::wstring path;
};

TEST_F(DrawingFileHoldTest, AnOpenDrawingIsReadableButNotWrittenMovedOrDeleted) {
    AcApDocument* document = Open();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->heldFile(), path);
    EXPECT_EQ(WriteOpenError(path), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(DeleteError(path), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(MoveFileW(path.c_str(), folder.Wide("Moved.dxf").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    const HANDLE reader = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    std::wstring user;
    EXPECT_TRUE(Owner(path, user));
    EXPECT_FALSE(user.empty());

    ASSERT_EQ(acDocManager->closeDocument(document), Acad::eOk);
    EXPECT_FALSE(Owner(path, user)) << "the record goes with the drawing";
    EXPECT_EQ(WriteOpenError(path), 0u);
    EXPECT_EQ(DeleteError(path), 0u);
}

TEST_F(DrawingFileHoldTest, AnotherProcessIsRefusedTooAndReadsTheOwnerRecord) {
    ASSERT_NE(Open(), nullptr);
    const std::wstring file = path;
    ChildProcess deleter(
        [file] { return DeleteError(file) == ERROR_SHARING_VIOLATION ? 'R' : 'D'; });
    EXPECT_EQ(deleter.Answer(), 'R');
    ChildProcess reader([file] {
        std::wstring user;
        return Owner(file, user) ? 'W' : 'N';
    });
    EXPECT_EQ(reader.Answer(), 'W');
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Plan.dxf"));
}

TEST_F(DrawingFileHoldTest, SavedUnderANewNameTheHoldAndTheRecordMoveWithTheDrawing) {
    AcApDocument* document = Open();
    ASSERT_NE(document, nullptr);
    const std::wstring renamed = folder.Wide("Renamed.dxf");
    ASSERT_EQ(document->database()->saveAs(renamed.c_str()), Acad::eOk);
    EXPECT_EQ(document->heldFile(), renamed);
    std::wstring user;
    EXPECT_FALSE(Owner(path, user));
    EXPECT_TRUE(Owner(renamed, user));
    EXPECT_EQ(DeleteError(path), 0u) << "the old file is let go";
    EXPECT_EQ(DeleteError(renamed), ERROR_SHARING_VIOLATION);
    // Saved onto its own file, it keeps holding the file now there.
    ASSERT_EQ(document->database()->saveAs(renamed.c_str()), Acad::eOk);
    EXPECT_EQ(DeleteError(renamed), ERROR_SHARING_VIOLATION);
    EXPECT_TRUE(Owner(renamed, user));
}

TEST_F(DrawingFileHoldTest,
       ADocumentMadeByAProgramHoldsNothingAndACopySavedElsewhereLetsGoNothing) {
    AcApDocument* made = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), path);
    EXPECT_EQ(made->heldFile(), L"");
    EXPECT_EQ(WriteOpenError(path), 0u);
    AcApDocument* opened = Open();
    ASSERT_NE(opened, nullptr);
    // A copy written out is not the drawing's file.
    ASSERT_EQ(opened->database()->dxfOut(folder.Wide("Copy.dxf").c_str()), Acad::eOk);
    EXPECT_EQ(opened->heldFile(), path);
    EXPECT_EQ(DeleteError(folder.Wide("Copy.dxf")), 0u);
    EXPECT_EQ(DeleteError(path), ERROR_SHARING_VIOLATION);
}

}  // namespace
