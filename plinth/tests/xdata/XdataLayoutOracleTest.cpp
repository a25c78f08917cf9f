/*
 * Compares the saved form of marks, long strings and stored texts with what an independent script
 * reads from the DXF file. Each test writes its data through the library, closes what it opened,
 * and describes the expected groups as JSON text. The fixture then saves the drawing and passes
 * that description and the file path to the script. This catches a layout change that the
 * library's own readers and writers would agree on among themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/testing/Json.h"
#include "plinth/database/NamedObjectDictionary.h"
#include "plinth/tests/OracleSupport.h"
#include "plinth/tests/XdataTestDrawing.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"
#include "plinth/xdata/LongXDataStrings.h"

namespace {

using namespace dbtest::json;

std::string Handle(const AcDbObjectId& id) { return Text(platform::db::HandleText(id.handle())); }

// One group as a [code, value] pair. The value must already be JSON: numbers go in as plain
// digits, while strings have to pass through Text first.
std::string Group(int code, const std::string& value) {
    return Array({std::to_string(code), value});
}

// Builds a text whose characters cycle through 32 code points from `first`, so that a piece cut at
// the wrong place does not match.
CString textOf(int length, wchar_t first) {
    CString text;
    for (int i = 0; i < length; ++i) text += static_cast<wchar_t>(first + i % 32);
    return text;
}

// Mid stops at the end of the text, so the last piece may ask for a full length: from 254, a text
// of 300 characters yields the remaining 46.
std::string PieceText(const CString& text, int from, int count) {
    return Text(text.Mid(from, count).GetString());
}

class XdataLayoutOracle : public XdataDrawing {
protected:
    AcDbObjectId addLine() {
        // The model space record is open for write until the function returns, so lines are added
        // one at a time and nothing stays open afterwards.
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(
                      *space, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 3, 0)), id),
                  Acad::eOk);
        return id;
    }

    // Saves the drawing and lets the independent reader audit it and compare `checks`.
    void expectReaderAgrees(const std::string& checks) {
        // The folder has to outlive the script call, because the script reads the drawing from it.
        kest::testing::TempFolder folder;
        const std::wstring drawing = folder.Wide("drawing.dxf");
        // A failed ASSERT leaves just this helper, not the calling test. It does keep the script
        // from running on a file that was not written.
        ASSERT_EQ(db->saveAs(drawing.c_str()), Acad::eOk);
        plinthtest::ExpectScriptAgrees("../../platform/db/tests/dxf_oracle.py", checks,
                                       {platform::WideToUtf8(drawing)});
    }
};

TEST_F(XdataLayoutOracle, MarksLongStringsAndStoredTextsKeepTheirLayoutInTheSavedDrawing) {
    const AcDbObjectId stringMark = addLine();
    const AcDbObjectId integerMark = addLine();
    const AcDbObjectId handleMark = addLine();
    const AcDbObjectId exMark = addLine();
    ASSERT_TRUE(utlXData::markEntity(stringMark, L"KEST_MARK", CString(L"Тепловая сеть")));
    ASSERT_TRUE(utlXData::markEntity(integerMark, L"KEST_MARK", 70000));
    // The handles used as values belong to other lines of the same drawing, so the expected text
    // can be taken from the ids below.
    ASSERT_TRUE(utlXData::markEntity(handleMark, L"KEST_MARK", stringMark.handle()));
    ASSERT_TRUE(utlXData::markEntityEx(exMark, L"KEST_MARK", integerMark.handle()));

    const CString longText = textOf(300, L'ж');
    {
        // The line is closed at the end of this scope, before the drawing is saved.
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata list(L"KEST_OWNER", db.get());
        ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 7, longText));
        // Puts the caller's list, which now holds the reference to the pieces, on the line under
        // KEST_OWNER.
        ASSERT_EQ(list.setXdata(entity.object()), Acad::eOk);
    }
    // Stored texts are cut at 1000 characters, so 2500 make pieces of 1000, 1000 and 500.
    const CString storedText = textOf(2500, L'щ');
    ASSERT_EQ(cmnAcadDB::storeStringInNOD(L"KEST_TEXTS", L"Заметка", storedText), Acad::eOk);
    ASSERT_EQ(cmnAcadDB::storeStringInNOD(L"KEST_TEXTS", L"Пусто", L""), Acad::eOk);

    // Describes one mark as its tag group and its value group. The application name is given
    // apart, not as a 1001 group among the tags.
    const auto mark = [](const AcDbObjectId& id, int tag, const std::string& value) {
        return Object({{"handle", Handle(id)},
                       {"app", Text(L"KEST_MARK")},
                       {"tags", Array({Group(1070, std::to_string(tag)), value})}});
    };
    // Extended data items appear as a 1070 group with the tag, followed by the value. Under
    // KEST_STR_BUFFER7, tag 1999 is followed by the count 3 and tags 2000 to 2002 by the pieces.
    // An empty stored text still has one empty group 1.
    const std::string checks = Object({
        {"xdata",
         Array({mark(stringMark, 20001, Group(1000, Text(L"Тепловая сеть"))),
                mark(integerMark, 20001, Group(1070, "4464")),
                mark(handleMark, 20001, Group(1005, Handle(stringMark))),
                mark(exMark, 1005, Group(1005, Handle(integerMark))),
                Object({{"handle", Handle(line)},
                        {"app", Text(L"KEST_STR_BUFFER7")},
                        {"tags",
                         Array({Group(1070, "1999"), Group(1070, "3"), Group(1070, "2000"),
                                Group(1000, PieceText(longText, 0, 127)), Group(1070, "2001"),
                                Group(1000, PieceText(longText, 127, 127)), Group(1070, "2002"),
                                Group(1000, PieceText(longText, 254, 127))})}}),
                Object({{"handle", Handle(line)},
                        {"app", Text(L"KEST_OWNER")},
                        {"tags", Array({Group(1070, "7"),
                                        Group(1000, Text(L"###KEST_STR_BUFFER7-3"))})}})})},
        {"xrecords",
         Array({Object({{"path", Array({Text(L"KEST_TEXTS"), Text(L"Заметка")})},
                        {"tags", Array({Group(1, PieceText(storedText, 0, 1000)),
                                        Group(1, PieceText(storedText, 1000, 1000)),
                                        Group(1, PieceText(storedText, 2000, 1000))})}}),
                Object({{"path", Array({Text(L"KEST_TEXTS"), Text(L"Пусто")})},
                        {"tags", Array({Group(1, Text(L""))})}})})},
        {"appids", Array({Text(L"KEST_MARK"), Text(L"KEST_OWNER"), Text(L"KEST_STR_BUFFER7")})},
    });
    expectReaderAgrees(checks);
}

TEST_F(XdataLayoutOracle, ATextOfWholePiecesEndsWithAnEmptyPieceInTheSavedDrawing) {
    // Exactly one full piece, so the count becomes 2 and item 2001 holds an empty string.
    const CString text = textOf(127, L'a');
    {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata list(L"KEST_OWNER", db.get());
        ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 12, text));
    }
    // The same boundary for stored texts: 1000 characters give one full group 1 and an empty one.
    ASSERT_EQ(cmnAcadDB::storeStringInNOD(L"KEST_TEXTS", L"full", textOf(1000, L'b')), Acad::eOk);
    expectReaderAgrees(Object({
        {"xdata",
         Array({Object({{"handle", Handle(line)},
                        {"app", Text(L"KEST_STR_BUFFER12")},
                        {"tags", Array({Group(1070, "1999"), Group(1070, "2"), Group(1070, "2000"),
                                        Group(1000, Text(text.GetString())), Group(1070, "2001"),
                                        Group(1000, Text(L""))})}})})},
        {"xrecords", Array({Object({{"path", Array({Text(L"KEST_TEXTS"), Text(L"full")})},
                                    {"tags", Array({Group(1, Text(textOf(1000, L'b').GetString())),
                                                    Group(1, Text(L""))})}})})},
    }));
}

}  // namespace
