/*
 * Checks insertDwt, which turns the model space of a template file into a block and places one
 * reference to it in the current drawing. The base fixture supplies a full, an empty and a missing
 * template and a temporary folder, and the tests look at the returned status, the command line
 * text and the drawing's tables. The last test also brings in a dimension style, saves the drawing
 * and lets a Python script audit the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/testing/RunProgram.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/blocks/TemplateInsertion.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/Layers.h"
#include "plinth/tests/StyleTemplates.h"

namespace {

using cmnAcadDB::insertDwt;

class TemplateInsertion : public StyleTemplateSession {
protected:
    // The pointer closes the record when the function returns, so model space is not left open
    // when insertDwt has to add to it.
    size_t modelSpaceCount() const {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
        return space->entityIds().size();
    }
    // A table that cannot be opened counts as not having the record.
    bool hasRecord(AcDbObjectId tableId, const wchar_t* name) const {
        AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForRead);
        return table.openStatus() == Acad::eOk && table->has(name);
    }
};

TEST_F(TemplateInsertion, BringsTheWholeModelSpaceAsOneReference) {
    AcDbObjectId id;
    // After the template path come the insertion point, the name for the new block and the layer
    // for the reference.
    ASSERT_EQ(insertDwt(id, full(), AcGePoint3d(100, 200, 5), L"Узел", L"Шаблоны"), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->ownerId(), db()->modelSpaceId());
    EXPECT_EQ(reference->position(), AcGePoint3d(100, 200, 5));
    EXPECT_EQ(reference->scaleFactors().sx, 1);
    EXPECT_DOUBLE_EQ(reference->rotation(), 0);
    EXPECT_EQ(cmnAcadDB::getRecordName(reference->blockTableRecord()), CString(L"Узел"));
    EXPECT_EQ(cmnAcadDB::getRecordName(reference->layerId()), CString(L"Шаблоны"));

    AcDbObjectPointer<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    // All four entities of the template's model space must be in the block; the reference is the
    // only thing added to model space.
    ASSERT_EQ(block->entityIds().size(), 4u);
    // This layer and text style come from the template: its entities use them, so they have to be
    // brought along.
    EXPECT_TRUE(hasRecord(db()->layerTableId(), L"Колодцы"));
    EXPECT_TRUE(hasRecord(db()->textStyleTableId(), L"Подписи"));

    // The marked line keeps the xrecord of its extension dictionary.
    AcDbObjectPointer<AcDbEntity> marked(block->entityIds().back(), AcDb::kForRead);
    ASSERT_FALSE(marked->extensionDictionary().isNull());
    // The dictionary and its xrecord must be copies living in this drawing. An id that still
    // pointed into the template's database would be of no use once that database is gone.
    EXPECT_EQ(marked->extensionDictionary().database(), db());
    AcDbObjectPointer<AcDbDictionary> extension(marked->extensionDictionary(), AcDb::kForRead);
    AcDbObjectId xrecord;
    EXPECT_EQ(extension->getAt(L"KEST_MARK", xrecord), Acad::eOk);
    EXPECT_EQ(xrecord.database(), db());
}

TEST_F(TemplateInsertion, WithoutALayerNameTheReferenceIsOnTheCurrentLayer) {
    AcDbObjectId id;
    ASSERT_EQ(insertDwt(id, full(), AcGePoint3d(0, 0, 0), L"Узел", L""), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    EXPECT_EQ(reference->layerId(), db()->clayer());
}

TEST_F(TemplateInsertion, AnEmptyModelSpaceInsertsNothingAndSaysSo) {
    AcDbObjectId id;
    // Counted beforehand, so the check does not depend on what the fixture's drawing already
    // contains.
    const size_t before = modelSpaceCount();
    EXPECT_EQ(insertDwt(id, empty(), AcGePoint3d(0, 0, 0), L"Пусто", L"Шаблоны"),
              Acad::eNotApplicable);
    EXPECT_EQ(platform::ed::commandLineText(), L"\nNo entities found in model space of DWG");
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(modelSpaceCount(), before);
    // The block must not be left behind either: an empty definition would occupy the name for a
    // later insertion.
    EXPECT_FALSE(hasRecord(db()->blockTableId(), L"Пусто"));
}

TEST_F(TemplateInsertion, FailuresAreReportedWithTheirStatus) {
    AcDbObjectId id;
    // Only the fact of failure is checked, not the exact status, which depends on how the reading
    // failed.
    EXPECT_NE(insertDwt(id, missing(), AcGePoint3d(0, 0, 0), L"Узел", L""), Acad::eOk);
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nSYS:> Error reading DWG! cmnAcadDB::insertDwt\n");
    // This insertion succeeds and takes the block name, which is what makes the repeated one below
    // fail.
    ASSERT_EQ(insertDwt(id, full(), AcGePoint3d(0, 0, 0), L"Узел", L""), Acad::eOk);
    // The text of the first failure is still there, and the next comparison is with the whole
    // command line.
    platform::ed::clearCommandLine();
    AcDbObjectId again;
    EXPECT_NE(insertDwt(again, full(), AcGePoint3d(0, 0, 0), L"Узел", L""), Acad::eOk);
    EXPECT_EQ(platform::ed::commandLineText(), L"\nSYS:> insert failed! cmnAcadDB::insertDwt\n");
    EXPECT_TRUE(again.isNull());
}

TEST_F(TemplateInsertion, TheDrawingWithWhatCameInPassesAnIndependentAudit) {
    AcDbObjectId id;
    ASSERT_EQ(insertDwt(id, full(), AcGePoint3d(10, 10, 0), L"Узел", L"Шаблоны"), Acad::eOk);
    AcDbObjectId style;
    // The dimension style comes from the same template after the insertion, when its text style is
    // already in the drawing. The audit expects the two to be linked by name.
    ASSERT_TRUE(cmnAcadDB::GetDimStyle(style, full(), L"Трубы"));
    const auto drawing = folder / "итог.dxf";
    ASSERT_EQ(db()->saveAs(platform::Utf8ToWide(drawing.string()).c_str()), Acad::eOk);
    const auto checks = folder / "checks.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the script opens the file.
    std::ofstream(checks, std::ios::binary)
        << R"({"blocks": ["Узел"], "layers": ["Шаблоны", "Колодцы"],)"
        << R"( "styles": [{"name": "Подписи", "width": 0.8}], "dimstyles": [{"name": "Трубы", "dimtxt": 3.5, "dimscale": 100.0,)"
        << R"( "dimtxsty": "Подписи", "dimblk": "_ARCHTICK"}]})";
    // The script belongs to the platform's database tests and is found by going up from the test
    // data folder. It receives the drawing and the expected facts, and exit code 0 means that they
    // agree.
    const kest::testing::ProgramResult result = kest::testing::RunProgram(
        {"/usr/bin/python3",
         (std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path() /
          "platform" / "db" / "tests" / "text_oracle.py")
             .string(),
         drawing.string(), checks.string()},
        std::chrono::seconds(120));
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
}

}  // namespace
