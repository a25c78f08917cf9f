/*
 * Checks how a parameter map is kept in an entity's extended data under an application's name: an
 * integer count at the tag before the first, then the text in pieces of 128 units at the tags that
 * follow. A text too long for the drawing's limit goes to the extension dictionary instead, with a
 * count of 0 in its place. The tests store and load through one line entity, then look at the raw
 * items, at a saved drawing read by a Python script, and at the state after undo and redo. They
 * also fix which stores and loads are refused and what the command line then says.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "core/tests/PythonOracle.h"
#include "core/xdata/ParamText.h"
#include "core/xdata/ParamXData.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "plinth/database/ExtensionTexts.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/HandleText.h"

namespace {

using namespace kest::core::text;

// The tag of the first piece; the count stands at kTag - 1, which is 6999.
constexpr int kTag = 7000;
const wchar_t* const kApp = L"WL_CPNT";

// The helpers open the line only for the length of a call. Tests that already hold it open for
// writing pass their entity straight to StoreParamXData instead.
class ParamXData : public dbtest::DrawingTest {
protected:
    ParamXData() {
        line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));
        // Tests compare the whole command line text, so nothing printed earlier may be left in it.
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
        // The expected text lies beside the drawing as UTF-8, so the script can compare the joined
        // pieces itself. It finds the line by its handle, and what it prints is the piece count
        // and a line break.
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
    // The 24 units are <name type="0"> with 15, </name> with 7 and the line break with 2. The
    // length must be above 24, because an empty value is written in the shorter self-closing form.
    SetDataToCoreMap(map, L"name", CString(L'ж', length - 24));
    CString text;
    MapToXMLStr(text, map);
    EXPECT_EQ(text.GetLength(), length);
    return map;
}

TEST_F(ParamXData, TheStoredPiecesJoinToTheTextAndAnIndependentReaderAgrees) {
    // Lengths around the edge of a piece: 127 gives one piece, 128 and 129 give two, and 256 gives
    // three, the last of them empty. Each store replaces the one before it on the same line.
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
    // Given as a string, so its type is 0 and the text stays "12.5", without the padding zeros of
    // a real.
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
    // The elements take 33 and 36 units with their line breaks. That is below 128, hence the
    // single piece.
    EXPECT_EQ(piece.GetLength(), 69);
}

TEST_F(ParamXData, AStoreReplacesTheApplicationsDataAndLeavesOtherApplicationsAlone) {
    {
        // The block closes the line again before store opens it for itself.
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata other(L"OTHER_APP", db.get());
        other.setInteger(1, 77);
        ASSERT_EQ(other.setXdata(entity.object()), Acad::eOk);
        ArxDbgAppXdata own(kApp, db.get());
        // Tag 9999 lies outside the two tags the new text fills, so it goes only if the
        // application's old data is replaced as a whole, not overwritten tag by tag.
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
    // The refusal has to come before the entity is touched, since the load below must still find
    // the earlier map.
    EXPECT_FALSE(store(badKey));
    CoreMap back;
    ASSERT_TRUE(load(back));
    EXPECT_EQ(back.at(L"name").GetStr(), L"ТК-1");
    EXPECT_EQ(back.size(), 1u);

    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
    EXPECT_FALSE(StoreParamXData(nullptr, kApp, kTag, good));
    EXPECT_FALSE(StoreParamXData(entity.object(), L"", kTag, good));
    // The count would need tag -32769, one below what a 16-bit integer can hold.
    EXPECT_FALSE(StoreParamXData(entity.object(), kApp, -32768, good));
    // Two hundred units need two pieces, and the second would fall on 32768, past the 16-bit
    // limit. The next line uses the same tag with a text of one piece, which just fits.
    EXPECT_FALSE(StoreParamXData(entity.object(), kApp, 32767, MapOfTextLength(200)));
    EXPECT_TRUE(StoreParamXData(entity.object(), kApp, 32767, good));
}

// Over the 16 KB a drawing keeps of one entity's extended data.
CoreMap HugeMap(wchar_t letter) {
    CoreMap map;
    // With 20000 letters the text is over the limit even at one byte a letter, so the letter
    // chosen makes no difference to that.
    SetDataToCoreMap(map, L"name", CString(letter, 20000));
    return map;
}

// Comparing two maps by their written text covers keys, types and values at once.
CString TextOf(const CoreMap& map) {
    CString text;
    MapToXMLStr(text, map);
    return text;
}

// A text over the limit stands whole in the extension dictionary behind a count of none, and
// leaves it when a text that fits is stored again.
TEST_F(ParamXData, ATextOverTheLimitStandsAsideAndLeavesWhenOneFitsAgain) {
    const CoreMap huge = HugeMap(L'ж');
    ASSERT_TRUE(store(huge));
    // Returns the stored count and hands out the text put aside, if there is one. A count of 0
    // cannot be mistaken for an ordinary store, because even the shortest text makes one piece.
    const auto held = [&](CString& aside) {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
        ArxDbgAppXdata xdata(kApp, db.get());
        EXPECT_TRUE(xdata.getXdata(entity.object()));
        // Starts at -1 so that a count that could not be read does not pass for 0.
        int count = -1;
        EXPECT_TRUE(xdata.getInteger(kTag - 1, count));
        CString piece;
        if (count == 0) {
            EXPECT_FALSE(xdata.getString(kTag, piece));
        }
        // Emptied first because the result of the read is not checked; a text left from an earlier
        // call would otherwise look like one still in the dictionary.
        aside.Empty();
        cmnAcadDB::getStringFromExtensionDictionary(*entity, kApp, aside);
        return count;
    };
    CString aside;
    EXPECT_EQ(held(aside), 0);
    EXPECT_EQ(aside, TextOf(huge));
    CoreMap back;
    ASSERT_TRUE(load(back));
    EXPECT_EQ(TextOf(back), TextOf(huge));

    const CoreMap small = MapOfTextLength(200);
    ASSERT_TRUE(store(small));
    // 200 / 128 + 1 gives two pieces, so the text is back in the extended data and its copy in the
    // dictionary has to go.
    EXPECT_EQ(held(aside), 2);
    EXPECT_TRUE(aside.IsEmpty());
    ASSERT_TRUE(load(back));
    EXPECT_EQ(TextOf(back), TextOf(small));
}

// Where the other applications leave no room for the count either, the store is refused with
// the limit told, and nothing is put aside.
TEST_F(ParamXData, AStoreWithNoRoomEvenForTheCountIsRefusedAndToldAndLeavesNothing) {
    {
        // Texts of 255 letters, then of one, as many as fit.
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        // Sets the other application's data anew with the given number of texts and tells whether
        // it was accepted. The loops below first find how many long texts fit, then how many short
        // ones fit into what is left, until not even one more letter finds room.
        const auto fill = [&](int longTexts, int shortTexts) {
            ArxDbgAppXdata other(L"OTHER_APP", db.get());
            for (int i = 0; i < longTexts + shortTexts; ++i)
                other.setString(i, CString(L'x', i < longTexts ? 255 : 1).GetString());
            return other.setXdata(entity.object()) == Acad::eOk;
        };
        int longTexts = 0;
        while (fill(longTexts + 1, 0)) ++longTexts;
        int shortTexts = 0;
        while (fill(longTexts, shortTexts + 1)) ++shortTexts;
        // The last loop ended on a refused call, so the largest set that fits is written once more
        // to be sure it is what the line holds.
        ASSERT_TRUE(fill(longTexts, shortTexts));
    }
    // The message below is compared with the whole command line, so anything printed during the
    // filling has to go first.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(store(HugeMap(L'ж')));
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nДанные объекта не помещаются в предел расширенных данных чертежа (16 КБ).");
    CoreMap back;
    EXPECT_FALSE(load(back));
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    CString aside;
    // The long text may not stay behind in the dictionary when the count that should point to it
    // could not be stored.
    EXPECT_EQ(cmnAcadDB::getStringFromExtensionDictionary(*entity, kApp, aside),
              Acad::eKeyNotFound);
}

// The text aside is part of the store's one change: undone, the earlier text is back.
TEST_F(ParamXData, ATextAsideIsUndoneAndRedoneWithItsStore) {
    const CoreMap first = HugeMap(L'ж');
    const CoreMap second = HugeMap(L'ы');
    const CoreMap small = MapOfTextLength(300);
    const auto loaded = [&] {
        CoreMap map;
        EXPECT_TRUE(load(map));
        return TextOf(map);
    };
    ASSERT_TRUE(store(first));
    platform::db::UndoLog& undo = db->undoLog();
    // The first round replaces one long text by another, the second removes it for a text that
    // fits. The redo at the end of a round leaves the later map in place, so the second round
    // starts from it.
    for (const CoreMap* next : {&second, &small}) {
        const CString before = loaded();
        // The group joins the extended data and the dictionary entry into one step, so a single
        // undo must bring back both.
        undo.beginGroup();
        ASSERT_TRUE(store(*next));
        undo.endGroup();
        EXPECT_EQ(loaded(), TextOf(*next));
        ASSERT_EQ(undo.undo(), Acad::eOk);
        EXPECT_EQ(loaded(), before);
        ASSERT_EQ(undo.redo(), Acad::eOk);
        EXPECT_EQ(loaded(), TextOf(*next));
    }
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
        // The first piece is at tag 0, so the count is at -1; a negative tag must be stored and
        // found like any other.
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
        // A good piece at the first tag with no count before it. The load must refuse it although
        // the text itself could be read.
        old.setString(kTag, L"<name type=\"0\">x</name>\r\n");
        ASSERT_EQ(old.setXdata(entity.object()), Acad::eOk);
    }
    CoreMap map;
    EXPECT_FALSE(load(map));
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nОбнаружены объекты созданые в более ранней версии программы!");
}

// The stored data is, group for group, what the count and the pieces written one by one as
// items give: at the pieces' edges, at the highest and lowest tags.
TEST_F(ParamXData, TheCountAndPiecesLieAsTheirItemsWrittenOneByOne) {
    // Gives the raw groups of one application as pairs of code and text. Code 1070 is read as an
    // integer and every other code as a string, so the data looked at may hold no other kind of
    // number.
    const auto held = [&](const wchar_t* app) {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
        resbuf* chain = entity->xData(app);
        std::vector<std::pair<int, std::wstring>> groups;
        for (const resbuf* node = chain; node != nullptr; node = node->rbnext)
            groups.emplace_back(node->restype, node->restype == 1070
                                                   ? std::to_wstring(node->resval.rint)
                                                   : std::wstring(node->resval.rstring));
        // The chain belongs to the caller and is freed here, after its strings have been copied
        // into the pairs.
        acutRelRb(chain);
        return groups;
    };
    for (const int length : {25, 127, 128, 129, 255, 256, 257, 1000}) {
        const CoreMap map = MapOfTextLength(length);
        CString text;
        MapToXMLStr(text, map);
        const int count = length / 128 + 1;
        // With -32767 the count falls on -32768, the lowest 16-bit value; with 32768 - count the
        // last piece falls on 32767, the highest. A text of 1000 units has 8 pieces, which then
        // take tags 32760 to 32767.
        for (const int tag : {kTag, 0, -32767, 32768 - count}) {
            SCOPED_TRACE(std::to_string(length) + " from " + std::to_string(tag));
            {
                AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
                ASSERT_TRUE(StoreParamXData(entity.object(), kApp, tag, map));
                ArxDbgAppXdata items(L"WL_BY_ITEMS", db.get());
                items.setInteger(tag - 1, count);
                // For a length of 128 the second item is Mid(128, 128), an empty text, and the
                // store must write that empty piece too.
                for (int i = 0; i < count; ++i)
                    items.setString(tag + i, text.Mid(i * kPieceLength, kPieceLength));
                ASSERT_EQ(items.setXdata(entity.object()), Acad::eOk);
            }
            auto stored = held(kApp);
            auto expected = held(L"WL_BY_ITEMS");
            ASSERT_FALSE(stored.empty());
            ASSERT_FALSE(expected.empty());
            // The first group holds the application's name, the one text that must differ between
            // the two; its code is still compared.
            stored.front().second.clear();
            expected.front().second.clear();
            EXPECT_EQ(stored, expected);
        }
    }
}

// A store is one change: undone, the earlier record is back whole; redone, the later one.
TEST_F(ParamXData, AStoreIsUndoneAndRedoneWhole) {
    const CoreMap before = MapOfTextLength(300);
    CoreMap after;
    SetDataToCoreMap(after, L"name", L"ТК-2");
    SetDataToCoreMap(after, L"depth", 1.25);
    // Stored before the group begins, so one undo ends at this record. It takes three pieces, all
    // of which must be back for the text to match.
    ASSERT_TRUE(store(before));
    platform::db::UndoLog& undo = db->undoLog();
    undo.beginGroup();
    ASSERT_TRUE(store(after));
    undo.endGroup();
    const auto loaded = [&] {
        CoreMap map;
        EXPECT_TRUE(load(map));
        CString text;
        MapToXMLStr(text, map);
        return text;
    };
    CString textBefore;
    CString textAfter;
    MapToXMLStr(textBefore, before);
    MapToXMLStr(textAfter, after);
    EXPECT_EQ(loaded(), textAfter);
    ASSERT_EQ(undo.undo(), Acad::eOk);
    EXPECT_EQ(loaded(), textBefore);
    ASSERT_EQ(undo.redo(), Acad::eOk);
    EXPECT_EQ(loaded(), textAfter);
}

TEST_F(ParamXData, ReadingRegistersNoApplicationAndFailsWithoutData) {
    CoreMap map;
    EXPECT_FALSE(load(map));
    // Only a store registers the application's name; a mere look at a line must not add it to the
    // drawing.
    EXPECT_FALSE(registered(kApp));
    // A line without data fails silently; the message about an earlier release is kept for data
    // that lacks its count.
    EXPECT_TRUE(platform::ed::commandLineText().empty());
    EXPECT_FALSE(LoadParamXData(nullptr, kApp, kTag, map));
}

}  // namespace
