/*
 * Checks where support files are looked for, which line types load from one of them, and when a
 * drawing table accepts a repeated name. The fixture sets the search folders afresh before each of
 * its tests, so a bare file name resolves the same way whatever ran earlier in the process. The
 * folder test needs no drawing: it sets and clears an environment variable and compares the
 * resulting lists. The last two tests belong together: viewports may share a name, and do so after
 * a trip through a DXF file, while layers may not.
 */
#include <cstdlib>

#include "platform/db/database/SupportFolders.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

// Other tests point the search elsewhere for a while; these start from the session's own.
class SupportFiles : public dbtest::DrawingTest {
protected:
    SupportFiles() {
        acdbHostApplicationServices()->setSupportFolders(platform::db::DefaultSupportFolders());
    }
};

TEST_F(SupportFiles, TheSessionsLineTypeFileIsFoundByNameAlone) {
    ACHAR found[1024];
    ASSERT_EQ(acdbHostApplicationServices()->findFile(found, 1024, L"acad.lin"), Acad::eOk);
    ASSERT_EQ(acdbLoadLineTypeFile(L"*", L"acad.lin", db.get()), Acad::eOk);
    for (const wchar_t* name :
         {L"BORDER", L"CENTER", L"DASHDOT", L"DASHED", L"DIVIDE", L"DOT", L"HIDDEN", L"PHANTOM",
          L"HIDDENX2", L"невидимаяX2", L"ACAD_ISO02W100", L"ACAD_ISO10W100", L"ACAD_ISO15W100"})
        EXPECT_FALSE(
            platform::db::FindRecord(db.get(), platform::db::TableKind::kLinetype, name).isNull())
            << platform::WideToUtf8(name);
    AcDbObjectPointer<AcDbLinetypeTableRecord> dashed(
        platform::db::FindRecord(db.get(), platform::db::TableKind::kLinetype, L"DASHED"));
    ASSERT_EQ(dashed->numDashes(), 2);
    EXPECT_DOUBLE_EQ(dashed->patternLength(), 0.75);
}

TEST(SupportFolders, TheEnvironmentNamesTheFoldersInOrder) {
    ::setenv("KEST_SUPPORT_PATH", "/one:/two/three::/four", 1);
    // The empty entry between the two colons is dropped, so four pieces give three folders.
    EXPECT_EQ(platform::db::DefaultSupportFolders(),
              (std::vector<std::wstring>{L"/one", L"/two/three", L"/four"}));
    ::unsetenv("KEST_SUPPORT_PATH");
    const std::vector<std::wstring> shipped = platform::db::DefaultSupportFolders();
    ASSERT_EQ(shipped.size(), 1u);
    EXPECT_NE(shipped[0].find(L"support"), std::wstring::npos);
}

TEST_F(SupportFiles, TiledViewportsShareTheirNameAndSurviveAFile) {
    {
        AcDbObjectPointer<AcDbViewportTable> table(db->viewportTableId(), AcDb::kForWrite);
        auto* split = new AcDbViewportTableRecord;
        ASSERT_EQ(split->setName(L"*Active"), Acad::eOk);
        split->setLowerLeftCorner(AcGePoint2d(0.5, 0));
        ASSERT_EQ(table->add(split), Acad::eOk);
        // The table has taken the record, so it is closed here and not deleted. The table itself
        // closes at the end of this block, before the drawing is saved.
        split->close();
    }
    dbtest::TempFolder folder;
    const auto path = folder / "viewports.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(path).c_str()), Acad::eOk);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(dbtest::Wide(path).c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbViewportTable> table(read.viewportTableId(), AcDb::kForRead);
    ASSERT_EQ(table->recordIds().size(), 2u);
    AcDbObjectPointer<AcDbViewportTableRecord> second(table->recordIds()[1], AcDb::kForRead);
    EXPECT_EQ(second->name(), L"*Active");
    EXPECT_EQ(second->lowerLeftCorner(), AcGePoint2d(0.5, 0));
    EXPECT_EQ(second->number(), 3);
}

TEST_F(SupportFiles, OtherTablesStillRefuseARepeatedName) {
    AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(L"0");
    EXPECT_EQ(table->add(layer), Acad::eDuplicateRecordName);
    // The refused record has no owner, so the test still has to free it.
    delete layer;
}

}  // namespace
