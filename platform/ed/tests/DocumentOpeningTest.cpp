#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/ed/DocumentIterator.h"
#include "platform/ed/tests/EdTestSupport.h"
#include "platform/testing/TempFolder.h"

namespace {

using DocumentOpening = EdSessionTest;

TEST_F(DocumentOpening, TheIteratorWalksTheDocumentsInTheOrderTheyWereOpened) {
    AcApDocument* second = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf");
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    ASSERT_FALSE(documents->done());
    EXPECT_EQ(documents->document(), document);
    documents->step();
    EXPECT_EQ(documents->document(), second);
    documents->step();
    EXPECT_TRUE(documents->done());
    EXPECT_EQ(documents->document(), nullptr);
}

TEST_F(DocumentOpening, AnOpenedDrawingBecomesActiveAndCurrentWithItsContents) {
    kest::testing::TempFolder folder;
    const std::wstring path = folder.Wide("план.dxf");
    {
        AcDbDatabase drawing;
        ASSERT_EQ(drawing.setLtscale(4.0), Acad::eOk);
        ASSERT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
    }
    ASSERT_EQ(acDocManager->appContextOpenDocument(path.c_str()), Acad::eOk);
    AcApDocument* opened = acDocManager->curDocument();
    ASSERT_NE(opened, document);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), opened);
    EXPECT_STREQ(opened->fileName(), path.c_str());
    EXPECT_EQ(opened->database()->ltscale(), 4.0);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), opened->database());
}

// The tests run as the superuser, who may write any file: the mode bits alone decide.
TEST_F(DocumentOpening, ADrawingFromAFileNoOneMayWriteIsReadOnly) {
    kest::testing::TempFolder folder;
    const std::filesystem::path locked = folder / "locked.dxf";
    const std::filesystem::path open = folder / "open.dxf";
    ASSERT_EQ(AcDbDatabase().saveAs(locked.wstring().c_str()), Acad::eOk);
    ASSERT_EQ(AcDbDatabase().saveAs(open.wstring().c_str()), Acad::eOk);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    std::filesystem::permissions(open, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_EQ(acDocManager->appContextOpenDocument(locked.wstring().c_str()), Acad::eOk);
    EXPECT_TRUE(acDocManager->curDocument()->isReadOnly());
    ASSERT_EQ(acDocManager->appContextOpenDocument(open.wstring().c_str()), Acad::eOk);
    EXPECT_FALSE(acDocManager->curDocument()->isReadOnly());
    EXPECT_FALSE(document->isReadOnly());
}

TEST_F(DocumentOpening, AFileThatCannotBeReadOpensNoDocument) {
    kest::testing::TempFolder folder;
    EXPECT_EQ(acDocManager->appContextOpenDocument(folder.Wide("missing.dxf").c_str()),
              Acad::eFileNotFound);
    EXPECT_EQ(acDocManager->appContextOpenDocument(L""), Acad::eInvalidInput);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(acDocManager->curDocument(), document);
}

TEST_F(DocumentOpening, ADocumentGivesItsDatabasesTransactions) {
    EXPECT_EQ(document->transactionManager(), database()->transactionManager());
}

}  // namespace
