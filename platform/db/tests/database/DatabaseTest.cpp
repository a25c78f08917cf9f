/*
 * Checks what a drawing keeps for itself: header settings, the UCS, handles, summary information
 * and the file search that starts from it. Setters are given values they must refuse as well as
 * ones they take, and settings meant to last are written and then read through a fresh object.
 * Some calls fall back on the host's working database when none is passed, so a few tests also
 * depend on that shared state. The last test needs no drawing and pins down the error codes.
 */
#include "platform/db/tests/SampleDrawing.h"
#include "platform/db/tests/ScopedSupportFolders.h"

namespace {

class Databases : public dbtest::DrawingTest {};

TEST_F(Databases, HeaderSettingsRefuseValuesTheyCannotTake) {
    AcDbDatabase side;
    // The first id is a real layer but of another drawing, and the second is of this drawing but a
    // linetype. Each gets its own status, so the setter checks both the drawing and the class.
    EXPECT_EQ(db->setClayer(side.clayer()), Acad::eWrongDatabase);
    EXPECT_EQ(db->setClayer(db->celtype()), Acad::eWrongObjectType);
    EXPECT_EQ(db->setCeltscale(0.0), Acad::eInvalidInput);
    EXPECT_EQ(db->setLuprec(9), Acad::eInvalidInput);
    // The axes (1, 0, 0) and (1, 1, 0) are not perpendicular, their dot product being 1, so they
    // cannot span a UCS.
    EXPECT_EQ(db->setUcs(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(1, 1, 0)),
              Acad::eInvalidInput);
    const dbtest::Sample s = dbtest::BuildSample(*db);
    const AcDbObjectId frozen =
        platform::db::FindRecord(db.get(), platform::db::TableKind::kLayer, L"Frozen");
    EXPECT_EQ(db->setClayer(frozen), Acad::eInvalidLayer);
    // The refused call for the frozen layer left the current layer as the sample had set it.
    EXPECT_EQ(db->clayer(), s.layer);
}

TEST_F(Databases, TheMeasurementSettingIsSavedAndReadBack) {
    EXPECT_EQ(db->measurement(), AcDb::kMetric);
    EXPECT_EQ(db->setMeasurement(static_cast<AcDb::MeasurementValue>(2)), Acad::eInvalidInput);
    // English differs from the metric default, so reading the file back would fail if the setting
    // were not written or were ignored.
    ASSERT_EQ(db->setMeasurement(AcDb::kEnglish), Acad::eOk);
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("imperial.dxf").c_str()), Acad::eOk);
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(folder.Wide("imperial.dxf").c_str()), Acad::eOk);
    EXPECT_EQ(read.measurement(), AcDb::kEnglish);
}

TEST_F(Databases, TheUcsMatrixCarriesUcsPointsIntoTheWorld) {
    ASSERT_EQ(db->setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),
              Acad::eOk);
    AcGeMatrix3d matrix;
    ASSERT_TRUE(acdbUcsMatrix(matrix, db.get()));
    // The x axis points along world Y and the y axis along world -X. So (1, 2, 3) becomes (10, 0,
    // 0) + 1·(0, 1, 0) + 2·(-1, 0, 0) + 3·(0, 0, 1) = (8, 1, 3).
    EXPECT_TRUE((matrix * AcGePoint3d(1, 2, 3)).isEqualTo(AcGePoint3d(8, 1, 3)));
    ASSERT_TRUE(acdbUcsMatrix(matrix));
    // Without a database argument the function uses the working one, and with none set it has
    // nothing to answer from and returns false.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_FALSE(acdbUcsMatrix(matrix));
}

TEST_F(Databases, HandlesAreGivenOutInTurnAndFoundAgain) {
    // The seed is the handle that the next object will get, so it is read before each addition and
    // compared afterwards.
    AcDbHandle previous = db->handseed();
    for (int i = 0; i < 3; ++i) {
        auto* record = new AcDbXrecord;
        AcDbObjectId id;
        ASSERT_EQ(db->addAcDbObject(id, record), Acad::eOk);
        // An object is still open after it has been added and must be closed before others can
        // open it.
        record->close();
        EXPECT_EQ(id.handle(), previous);
        previous = db->handseed();
        AcDbObjectId found;
        EXPECT_EQ(db->getAcDbObjectId(found, false, id.handle()), Acad::eOk);
        EXPECT_EQ(found, id);
    }
    AcDbObjectId none;
    // A handle that was never given out and a null handle fail with different statuses, so callers
    // can tell them apart.
    EXPECT_EQ(db->getAcDbObjectId(none, false, AcDbHandle(0xABCDEF)), Acad::eUnknownHandle);
    EXPECT_EQ(db->getAcDbObjectId(none, false, AcDbHandle()), Acad::eNullHandle);
}

TEST_F(Databases, SummaryInformationKeepsCustomPropertiesByKey) {
    AcDbDatabaseSummaryInfo* info = nullptr;
    ASSERT_EQ(acdbGetSummaryInfo(db.get(), info), Acad::eOk);
    EXPECT_EQ(info->addCustomSummaryInfo(L"Ключ", L"1"), Acad::eOk);
    // Keys are compared without regard to case, Cyrillic letters included: the second spelling is
    // a duplicate, and the third changes the value of the first.
    EXPECT_EQ(info->addCustomSummaryInfo(L"КЛЮЧ", L"2"), Acad::eDuplicateKey);
    EXPECT_EQ(info->setCustomSummaryInfo(L"ключ", L"3"), Acad::eOk);
    ACHAR* value = nullptr;
    EXPECT_EQ(info->getCustomSummaryInfo(L"missing", value), Acad::eKeyNotFound);
    // Writes the changes back to the drawing. The object is then deleted and fetched anew, so the
    // value 3 read below comes from the drawing.
    ASSERT_EQ(acdbPutSummaryInfo(info), Acad::eOk);
    delete info;
    ASSERT_EQ(acdbGetSummaryInfo(db.get(), info), Acad::eOk);
    EXPECT_EQ(info->numCustomInfo(), 1);
    ASSERT_EQ(info->getCustomSummaryInfo(L"Ключ", value), Acad::eOk);
    EXPECT_STREQ(value, L"3");
    // The value is a string allocated for the caller, who frees it with acutDelString.
    acutDelString(value);
    delete info;
    EXPECT_EQ(acdbGetSummaryInfo(nullptr, info), Acad::eNullObjectPointer);
}

TEST_F(Databases, FindFileLooksBesideTheDrawingAndInTheSupportFolders) {
    ACHAR found[512];
    const std::wstring data = platform::Utf8ToWide(KEST_TEST_DATA);
    // The drawing has no file yet and no support folder holds the linetype file, so the search
    // finds nothing.
    EXPECT_EQ(acdbHostApplicationServices()->findFile(found, 512, L"kest.lin", db.get()),
              Acad::eFileNotFound);
    dbtest::TempFolder folder;
    kest::testing::WriteBytes(folder / "beside.lin", "*X,x\nA,1\n");
    // Saving gives the drawing a path, and its folder is searched from then on.
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "drawing.dxf").c_str()), Acad::eOk);
    EXPECT_EQ(acdbHostApplicationServices()->findFile(found, 512, L"beside.lin", db.get()),
              Acad::eOk);
    EXPECT_EQ(std::wstring(found), dbtest::Wide(folder / "beside.lin"));
    const dbtest::ScopedSupportFolders search({data});
    EXPECT_EQ(acdbHostApplicationServices()->findFile(found, 512, L"kest.lin"), Acad::eOk);
    // The file is found again, but three characters and the terminator cannot hold its full path.
    EXPECT_EQ(acdbHostApplicationServices()->findFile(found, 4, L"kest.lin"),
              Acad::eBufferTooSmall);
}

TEST(ErrorStatus, TextsAreTheSymbolicNamesAndNumbersAreTheDocumentedOnes) {
    EXPECT_STREQ(acadErrorStatusText(Acad::eOk), L"eOk");
    EXPECT_STREQ(acadErrorStatusText(Acad::eWasOpenForWrite), L"eWasOpenForWrite");
    // A number without a name gives an empty string and not null, so the result can be printed as
    // it is.
    EXPECT_STREQ(acadErrorStatusText(static_cast<Acad::ErrorStatus>(21)), L"");
    // The numbers are spelled out so that reordering the enumeration or adding to its middle fails
    // here.
    const std::pair<Acad::ErrorStatus, int> numbers[] = {
        {Acad::eInvalidInput, 3},        {Acad::eNullObjectPointer, 15},
        {Acad::eNullObjectId, 16},       {Acad::eKeyNotFound, 22},
        {Acad::eWrongObjectType, 34},    {Acad::eInvalidBlockName, 47},
        {Acad::eInvalidDxfCode, 50},     {Acad::eWasErased, 80},
        {Acad::eWasOpenForWrite, 83},    {Acad::eNoDatabase, 124},
        {Acad::eUndefinedLineType, 162}, {Acad::eUserBreak, 180},
        {Acad::eInvalidObjectId, 600},   {Acad::eFileNotFound, 73},
        {Acad::eBadLinetypeName, 203}};
    for (const auto& [status, number] : numbers) EXPECT_EQ(static_cast<int>(status), number);
}

}  // namespace
