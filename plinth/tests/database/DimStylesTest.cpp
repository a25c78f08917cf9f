#include <gtest/gtest.h>

#include <memory>

#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/database/DimStyles.h"
#include "plinth/tests/StyleTemplates.h"

namespace {

using cmnAcadDB::CopyDimStyle;
using cmnAcadDB::GetDimStyle;

class DimStyles : public StyleTemplateSession {
protected:
    AcDbObjectId addOwn(const wchar_t* name) {
        AcDbObjectPointer<AcDbDimStyleTable> table(db()->dimStyleTableId(), AcDb::kForWrite);
        auto style = std::make_unique<AcDbDimStyleTableRecord>();
        style->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(style), id), Acad::eOk);
        return id;
    }
};

TEST_F(DimStyles, AStyleOfTheDrawingIsFoundWithoutTheFile) {
    const AcDbObjectId own = addOwn(L"Трубы");
    AcDbObjectId id;
    EXPECT_TRUE(GetDimStyle(id, missing(), L"Трубы"));
    EXPECT_EQ(id, own);
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

TEST_F(DimStyles, AMissingStyleIsCopiedFromTheFile) {
    AcDbObjectId id;
    ASSERT_TRUE(GetDimStyle(id, full(), L"Трубы"));
    EXPECT_EQ(id.database(), db());
    EXPECT_EQ(cmnAcadDB::getRecordName(id), CString(L"Трубы"));
    EXPECT_EQ(platform::ed::commandLineText(), L"");
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(DimStyles, ACopiedStyleKeepsItsValuesItsTextStyleAndItsArrows) {
    AcDbObjectId id;
    ASSERT_TRUE(GetDimStyle(id, full(), L"Трубы"));
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_DOUBLE_EQ(style->dimtxt(), 3.5);
    EXPECT_DOUBLE_EQ(style->dimasz(), 2.0);
    EXPECT_DOUBLE_EQ(style->dimscale(), 100.0);
    EXPECT_DOUBLE_EQ(style->dimexo(), 1.25);
    EXPECT_DOUBLE_EQ(style->dimgap(), 0.625);
    EXPECT_EQ(style->dimdec(), 2);
    EXPECT_EQ(style->dimtad(), 1);
    EXPECT_TRUE(style->dimtol());
    EXPECT_EQ(style->dimclrd().colorIndex(), 3);
    EXPECT_EQ(style->dimclrt().colorIndex(), 5);
    ASSERT_EQ(style->dimtxsty().database(), db());
    EXPECT_EQ(cmnAcadDB::getRecordName(style->dimtxsty()), CString(L"Подписи"));
    AcDbObjectPointer<AcDbTextStyleTableRecord> text(style->dimtxsty(), AcDb::kForRead);
    ASSERT_EQ(text.openStatus(), Acad::eOk);
    EXPECT_DOUBLE_EQ(text->xScale(), 0.8);
    ASSERT_EQ(style->dimblk().database(), db());
    EXPECT_EQ(cmnAcadDB::getRecordName(style->dimblk()), CString(L"_ARCHTICK"));
}

TEST_F(DimStyles, AFileThatCannotBeReadIsReported) {
    AcDbObjectId id;
    EXPECT_FALSE(GetDimStyle(id, missing(), L"Трубы"));
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nНевозможно прочитать файл:" + std::wstring(missing()));
}

TEST_F(DimStyles, AStyleTheFileLacksIsReported) {
    AcDbObjectId id;
    EXPECT_FALSE(GetDimStyle(id, full(), L"Кабели"));
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(platform::ed::commandLineText(), L"\nНевозможно прочитать размерный стиль: Кабели");
}

// A caller naming no style keeps the drawing's current one: the file is not read, so a
// drawing with many such dimensions reads no template for each.
TEST_F(DimStyles, AnEmptyNameIsNoStyleAndReadsNoFile) {
    AcDbObjectId id;
    for (const CString& file : {full(), missing()}) {
        EXPECT_FALSE(GetDimStyle(id, file, L""));
        EXPECT_TRUE(id.isNull());
    }
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

TEST_F(DimStyles, AFailedCopyIsReportedAsAFailure) {
    // Without a current document there is no drawing to copy into.
    acDocManager->closeAll();
    EXPECT_FALSE(CopyDimStyle(full(), L"Трубы"));
    const std::vector<platform::ShownMessage> shown =
        platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Ошибка при копировании размерных стилей.");
}

}  // namespace
