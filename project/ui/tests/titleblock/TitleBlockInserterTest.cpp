// Drawing a title block: the sheet format follows the area dragged out, the block gets the
// file's texts and the format, the user confirms them (a cancel takes the block away), and a
// missing template is told.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/testing/DynBlockDrawing.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/testing/TempFolder.h"
#include "plinth/blocks/BlockAttributes.h"
#include "project/ui/tests/titleblock/TitleBlockTemplate.h"
#include "project/ui/titleblock/TitleBlockInserter.h"

namespace kest::project::testing {
namespace {

class TitleBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), m_folder.Wide("plan.dwg"));
        WriteTemplate(m_template.str());
        platform::ed::clearCommandLine();
    }
    void TearDown() override {
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    static void Drag(const char* first, const char* second) {
        platform::Interaction::instance().QueuePromptAnswer(platform::Utf8ToWide(first));
        platform::Interaction::instance().QueuePromptAnswer(platform::Utf8ToWide(second));
    }
    // The one title block in model space, or null.
    static AcDbObjectId Inserted() {
        AcDbObjectId found;
        dbtest::ForEachLiveEntity(curDoc()->database()->modelSpaceId(),
                                  [&](const AcDbEntity& entity) {
                                      if (AcDbBlockReference::cast(&entity) != nullptr)
                                          found = entity.objectId();
                                  });
        return found;
    }
    static CString Text(AcDbObjectId reference, const wchar_t* tag) {
        AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForRead);
        CString text;
        cmnAcadDB::GetAttributeText(block.object(), tag, text);
        return text;
    }
    static CString Format(AcDbObjectId reference) {
        AcDbDynBlockReferencePropertyArray properties;
        AcDbDynBlockReference(reference).getBlockProperties(properties);
        for (int i = 0; i < properties.length(); ++i)
            if (properties[i].propertyName().str() == L"Формат")
                return properties[i].value().resval.rstring;
        return L"none";
    }

    kest::testing::TempFolder m_folder;
    CString m_template = m_folder.Wide("штамп.dwg");
    CEntOptItem m_settings;
    CString m_help;
    TitleBlockInserter m_inserter{m_settings, &m_help};
};

TEST_F(TitleBlocks, TheFormatIsTheFirstHighEnoughThenWideEnough) {
    const struct {
        const char* corner;
        const char* format;
    } cases[] = {
        {"185,287", "A4x3"}, {"272,200", "A4"},     {"475,340", "A3x3"},
        {"395,287", "A4x3"}, {"2600,1300", "A0x3"}, {"1,1", "A4"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.corner);
        Drag("0,0", test.corner);
        AcGePoint3d point;
        CString format;
        ASSERT_TRUE(m_inserter.PickSheet(point, format));
        EXPECT_EQ(platform::WideToUtf8(format.str()), test.format);
        EXPECT_EQ(point, AcGePoint3d(-20, -5, 0));
    }
}

TEST_F(TitleBlocks, CornersDraggedEitherWayGiveTheSameSheet) {
    Drag("185,287", "0,0");
    AcGePoint3d point;
    CString format;
    ASSERT_TRUE(m_inserter.PickSheet(point, format));
    EXPECT_EQ(format, L"A4x3");
    EXPECT_EQ(point, AcGePoint3d(-20, -5, 0));
    EXPECT_FALSE(m_inserter.PickSheet(point, format));
    EXPECT_TRUE(format.IsEmpty());
}

TEST_F(TitleBlocks, TheConfirmedBlockHoldsTheFormatAndTheEditedTexts) {
    StampAttributes record;
    record.code = L"ТС-01";
    record.develop = L"Иванов";
    record.list = L"3";
    Drag("0,0", "272,200");
    platform::Interaction::instance().QueueDialogAnswer(
        platform::DialogAnswer(L"OK", {{L"117", L"9"}}));
    ASSERT_TRUE(m_inserter.Insert(m_template, L"ШТАМП", &record, false));
    const AcDbObjectId block = Inserted();
    ASSERT_FALSE(block.isNull());
    EXPECT_EQ(Format(block), L"A4");
    EXPECT_EQ(Text(block, L"Шифр"), L"ТС-01");
    EXPECT_EQ(Text(block, L"Разраб."), L"Иванов");
    EXPECT_EQ(Text(block, L"Лист"), L"3");
    EXPECT_EQ(Text(block, L"Листов"), L"9");
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
}

TEST_F(TitleBlocks, TheSmallBlockCarriesOnlyTheCodeAndTheSheet) {
    StampAttributes record;
    record.code = L"ТС-02";
    record.list = L"4";
    record.develop = L"Петров";
    Drag("0,0", "400,280");
    platform::Interaction::instance().QueueDialogAnswer(platform::DialogAnswer(L"OK"));
    ASSERT_TRUE(m_inserter.Insert(m_template, L"ШТАМП_М", &record, true));
    const AcDbObjectId block = Inserted();
    EXPECT_EQ(Text(block, L"Шифр"), L"ТС-02");
    EXPECT_EQ(Text(block, L"Лист"), L"4");
    StampAttributes read;
    ASSERT_TRUE(m_inserter.ReadStampAttributes(block, read, true));
    EXPECT_TRUE(read.develop.IsEmpty());
    EXPECT_EQ(read.code, L"ТС-02");
    // Only the small block's own tags were looked for.
    EXPECT_EQ(platform::ed::commandLineText().find(L"АТРИБУТ"), std::wstring::npos);
}

TEST_F(TitleBlocks, ACancelledDialogOrRectangleLeavesNoBlock) {
    Drag("0,0", "272,200");
    platform::Interaction::instance().QueueDialogAnswer(platform::DialogAnswer(L"Cancel"));
    EXPECT_FALSE(m_inserter.Insert(m_template, L"ШТАМП", nullptr, false));
    EXPECT_TRUE(Inserted().isNull());
    EXPECT_FALSE(m_inserter.Insert(m_template, L"ШТАМП", nullptr, false));
    EXPECT_TRUE(Inserted().isNull());
}

TEST_F(TitleBlocks, AMissingTemplateIsToldAndNothingInserted) {
    Drag("0,0", "272,200");
    const CString missing = m_folder.Wide("нет.dwg");
    EXPECT_FALSE(m_inserter.Insert(missing, L"ШТАМП", nullptr, false));
    EXPECT_NE(
        platform::ed::commandLineText().find(L"\nНе найден файл шаблона штампа:\n" + missing.str()),
        std::wstring::npos);
    EXPECT_TRUE(Inserted().isNull());
}

}  // namespace
}  // namespace kest::project::testing
