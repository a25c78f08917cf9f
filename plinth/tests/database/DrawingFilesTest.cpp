#include <gtest/gtest.h>

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "plinth/database/DrawingFiles.h"
#include "plinth/tests/DocumentSession.h"

namespace {

class DrawingFiles : public DocumentSession {};

TEST_F(DrawingFiles, PathsComeFromTheDocumentOrTheDatabase) {
    EXPECT_EQ(cmnAcadDB::getFilePath(db()), L"/tmp/Drawing1.dxf");
    EXPECT_EQ(cmnAcadDB::getFilePath(static_cast<const AcDbDatabase*>(nullptr)), L"");
    AcDbDatabase loose;
    EXPECT_EQ(cmnAcadDB::getFilePath(&loose), L"");
    EXPECT_EQ(cmnAcadDB::getFilePath(AcDbObjectId::kNull), L"");
    EXPECT_EQ(cmnAcadDB::getFilePath(addLine(db())), cmnAcadDB::getFilePath(&loose));
}

TEST_F(DrawingFiles, ADrawingWasSavedWhenItsNameHasAFolderEitherWay) {
    EXPECT_TRUE(cmnAcadDB::IsSaveCurrentFile());
    AcApDocument* unsaved =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"Drawing2.dwg");
    acDocManager->activateDocument(unsaved);
    EXPECT_FALSE(cmnAcadDB::IsSaveCurrentFile());
    AcApDocument* windows =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"C:\\work\\plan.dwg");
    acDocManager->activateDocument(windows);
    EXPECT_TRUE(cmnAcadDB::IsSaveCurrentFile());
}

TEST_F(DrawingFiles, TextsGiveTheirContentWithoutFormatCodes) {
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"Ду 100", AcDbObjectId::kNull, 2.5, 0.0);
    const AcDbObjectId textId = addEntity(text);
    auto* multiline = new AcDbMText;
    multiline->setContents(L"{\\fArial|b1;Камера} К-1");
    const AcDbObjectId multilineId = addEntity(multiline);
    CString found = L"нетронуто";
    ASSERT_TRUE(cmnAcadDB::GetTextContent(textId, found));
    EXPECT_EQ(found, L"Ду 100");
    ASSERT_TRUE(cmnAcadDB::GetTextContent(multilineId, found));
    EXPECT_EQ(found, L"Камера К-1");
    found = L"нетронуто";
    EXPECT_FALSE(cmnAcadDB::GetTextContent(addLine(db()), found));
    EXPECT_EQ(found, L"нетронуто");
}

}  // namespace
