#include <gtest/gtest.h>

#include <string>

#include "core/params/CoreMapAccess.h"
#include "core/tests/PythonOracle.h"
#include "core/xdata/ParamText.h"
#include "core/xdata/ParamXData.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/HandleText.h"

namespace {

using namespace kest::core::text;

constexpr int kTag = 7000;
const wchar_t* const kApp = L"WL_CPNT";

class ParamXData : public dbtest::DrawingTest {
protected:
    ParamXData() {
        line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));
        platform::ed::clearCommandLine();
    }

    bool store(const CoreMap& map) {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        return StoreParamXData(entity.object(), kApp, kTag, map);
    }
    bool load(CoreMap& map) {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
        return LoadParamXData(entity.object(), kApp, kTag, map);
    }
    bool registered(const wchar_t* name) {
        AcDbObjectPointer<AcDbRegAppTable> apps(db->regAppTableId(), AcDb::kForRead);
        return apps->has(name);
    }
    // What an independent reader makes of the saved drawing: the piece count.
    std::string readSaved(const CString& text) {
        dbtest::TempFolder folder;
        kest::testing::WriteBytes(folder / "golden.txt", platform::WideToUtf8(text.str()));
        EXPECT_EQ(db->saveAs(folder.Wide("drawing.dxf").c_str()), Acad::eOk);
        return coretest::RunPython(
            "xdata_oracle.py",
            {(folder / "drawing.dxf").string(),
             platform::WideToUtf8(utlXData::handleToStr(line.handle()).str()),
             platform::WideToUtf8(kApp), std::to_string(kTag), (folder / "golden.txt").string()});
    }

    AcDbObjectId line;
};

// A map whose parameter text is exactly `length` units long: one text entry padded with
// Cyrillic letters (the element around it takes 24 units).
CoreMap MapOfTextLength(int length) {
    CoreMap map;
    SetDataToCoreMap(map, L"name", CString(L'ж', length - 24));
    CString text;
    MapToXMLStr(text, map);
    EXPECT_EQ(text.GetLength(), length);
    return map;
}

TEST_F(ParamXData, TheStoredPiecesJoinToTheTextAndAnIndependentReaderAgrees) {
    for (const int length : {127, 128, 129, 256}) {
        SCOPED_TRACE(length);
        const CoreMap map = MapOfTextLength(length);
        ASSERT_TRUE(store(map));
        CString text;
        MapToXMLStr(text, map);
        EXPECT_EQ(readSaved(text), std::to_string(length / 128 + 1) + "\n");
        CoreMap back;
        ASSERT_TRUE(load(back));
        EXPECT_EQ(back.at(L"name").GetStr(), map.at(L"name").GetStr());
    }
    EXPECT_TRUE(registered(kApp));
}

TEST_F(ParamXData, TheTwoEntryExampleIsOnePieceBehindItsCount) {
    CoreMap map;
    SetDataToCoreMap(map, L"ins-type", 1);
    SetDataToCoreMap(map, L"ordinate", L"12.5");
    ASSERT_TRUE(store(map));
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    ArxDbgAppXdata xdata(kApp, db.get());
    ASSERT_TRUE(xdata.getXdata(entity.object()));
    int count = 0;
    CString piece;
    EXPECT_TRUE(xdata.getInteger(kTag - 1, count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(xdata.getString(kTag, piece));
    EXPECT_EQ(piece,
              L"<ins-type type=\"1\">1</ins-type>\r\n<ordinate type=\"0\">12.5</ordinate>\r\n");
    EXPECT_EQ(piece.GetLength(), 69);
}

TEST_F(ParamXData, AStoreReplacesTheApplicationsDataAndLeavesOtherApplicationsAlone) {
    {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata other(L"OTHER_APP", db.get());
        other.setInteger(1, 77);
        ASSERT_EQ(other.setXdata(entity.object()), Acad::eOk);
        ArxDbgAppXdata own(kApp, db.get());
        own.setString(9999, L"старое");
        ASSERT_EQ(own.setXdata(entity.object()), Acad::eOk);
    }
    ASSERT_TRUE(store(MapOfTextLength(200)));
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    ArxDbgAppXdata own(kApp, db.get());
    ASSERT_TRUE(own.getXdata(entity.object()));
    CString stale;
    EXPECT_FALSE(own.getString(9999, stale));
    ArxDbgAppXdata other(L"OTHER_APP", db.get());
    int kept = 0;
    ASSERT_TRUE(other.getXdata(entity.object()));
    EXPECT_TRUE(other.getInteger(1, kept));
    EXPECT_EQ(kept, 77);
}

TEST_F(ParamXData, MapsThatCouldNotBeReadBackAreRefusedAndTheEarlierDataStays) {
    CoreMap good;
    SetDataToCoreMap(good, L"name", L"ТК-1");
    ASSERT_TRUE(store(good));
    CoreMap badKey = good;
    SetDataToCoreMap(badKey, L"two words", 1);
    EXPECT_FALSE(store(badKey));
    // Over the 16 KB a drawing keeps per entity.
    CoreMap huge;
    SetDataToCoreMap(huge, L"name", CString(L'ж', 20000));
    EXPECT_FALSE(store(huge));
    CoreMap back;
    ASSERT_TRUE(load(back));
    EXPECT_EQ(back.at(L"name").GetStr(), L"ТК-1");
    EXPECT_EQ(back.size(), 1u);

    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
    EXPECT_FALSE(StoreParamXData(nullptr, kApp, kTag, good));
    EXPECT_FALSE(StoreParamXData(entity.object(), L"", kTag, good));
    EXPECT_FALSE(StoreParamXData(entity.object(), kApp, -32768, good));
    EXPECT_FALSE(StoreParamXData(entity.object(), kApp, 32767, MapOfTextLength(200)));
    EXPECT_TRUE(StoreParamXData(entity.object(), kApp, 32767, good));
}

// The count one before the first piece, below zero too.
TEST_F(ParamXData, AMapFromTagZeroKeepsItsCountAtMinusOne) {
    CoreMap map;
    SetDataToCoreMap(map, L"name", L"ТК-1");
    {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        ASSERT_TRUE(StoreParamXData(entity.object(), kApp, 0, map));
        ArxDbgAppXdata xdata(kApp, db.get());
        ASSERT_TRUE(xdata.getXdata(entity.object()));
        int count = 0;
        EXPECT_TRUE(xdata.getInteger(-1, count));
        EXPECT_EQ(count, 1);
    }
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    CoreMap back;
    ASSERT_TRUE(LoadParamXData(entity.object(), kApp, 0, back));
    EXPECT_EQ(back.at(L"name").GetStr(), L"ТК-1");
}

TEST_F(ParamXData, DataOfAnOlderReleaseWithoutACountIsRefusedWithTheMessage) {
    {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata old(kApp, db.get());
        old.setString(kTag, L"<name type=\"0\">x</name>\r\n");
        ASSERT_EQ(old.setXdata(entity.object()), Acad::eOk);
    }
    CoreMap map;
    EXPECT_FALSE(load(map));
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nОбнаружены объекты созданые в более ранней версии программы!");
}

TEST_F(ParamXData, ReadingRegistersNoApplicationAndFailsWithoutData) {
    CoreMap map;
    EXPECT_FALSE(load(map));
    EXPECT_FALSE(registered(kApp));
    EXPECT_TRUE(platform::ed::commandLineText().empty());
    EXPECT_FALSE(LoadParamXData(nullptr, kApp, kTag, map));
}

}  // namespace
