/*
 * Checks how a text too long for one extended data string is cut into numbered pieces under an
 * application of its own, and how a reference in the caller's list leads back to them. The tests
 * write with StringToXData, look at the pieces directly through ArxDbgAppXdata, and join them
 * again with XDataToString. The line stays open for write throughout each test, so all calls go
 * through the open object. The reference lives in `list` in memory, and reading needs that list as
 * well as the pieces on the line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plinth/tests/XdataTestDrawing.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/LongXDataStrings.h"

namespace {

class LongXDataStrings : public XdataDrawing {
protected:
    LongXDataStrings() : entity(line, AcDb::kForWrite), list(L"KEST_OWNER", db.get()) {}

    // The pieces under the piece application of `tag`: item 1999 first, then the texts.
    std::vector<CString> piecesOnLine(int tag) {
        // Each tag has its own piece application: tag 7 uses KEST_STR_BUFFER7.
        CString app;
        app.Format(L"KEST_STR_BUFFER%d", tag);
        ArxDbgAppXdata buffer(app, db.get());
        std::vector<CString> pieces;
        int count = -1;
        // No data or no count gives an empty result, which differs from an empty text: that has
        // one piece of length 0.
        if (!buffer.getXdata(entity.object()) || !buffer.getInteger(1999, count)) return pieces;
        for (int i = 0; i < count; ++i) {
            CString piece;
            EXPECT_TRUE(buffer.getString(2000 + i, piece));
            pieces.push_back(piece);
        }
        CString stale;
        // The item just past the counted ones must be absent, or a piece of an earlier, longer
        // text was left behind.
        EXPECT_FALSE(buffer.getString(2000 + count, stale));
        return pieces;
    }

    AcDbObjectPointer<AcDbLine> entity;
    ArxDbgAppXdata list;
};

TEST_F(LongXDataStrings, TextsAreCutInto127CharacterPiecesAndJoinedAgain) {
    struct Case {
        int length;
        std::vector<int> pieces;
    };
    // A piece shorter than 127 characters ends the text, so a length that is a multiple of 127
    // needs an empty piece at the end: 300 is 127 + 127 + 46, while 381 is three full pieces and
    // an empty one.
    const Case cases[] = {{0, {0}},
                          {1, {1}},
                          {126, {126}},
                          {127, {127, 0}},
                          {128, {127, 1}},
                          {300, {127, 127, 46}},
                          {381, {127, 127, 127, 0}}};
    for (const Case& c : cases) {
        CString text;
        // The letters repeat every 32 characters, which does not divide 127, so neighbouring
        // pieces start with different letters and a swapped piece would show.
        for (int i = 0; i < c.length; ++i) text += static_cast<wchar_t>(L'а' + i % 32);
        ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 7, text)) << c.length;
        std::vector<int> lengths;
        for (const CString& piece : piecesOnLine(7)) lengths.push_back(piece.GetLength());
        EXPECT_EQ(lengths, c.pieces) << c.length;

        CString reference;
        ASSERT_TRUE(list.getString(7, reference));
        CString expected;
        // The reference names the piece application and the number of pieces, so 300 characters
        // give "###KEST_STR_BUFFER7-3".
        expected.Format(L"###KEST_STR_BUFFER7-%d", static_cast<int>(c.pieces.size()));
        EXPECT_STREQ(reference.GetString(), expected.GetString());

        CString back = L"old";
        ASSERT_TRUE(utlXData::XDataToString(entity.object(), list, 7, back)) << c.length;
        EXPECT_STREQ(back.GetString(), text.GetString());
    }
}

TEST_F(LongXDataStrings, AShorterTextLeavesNoStalePieces) {
    // 400 characters fill items 2000 to 2003. The short text needs 2000 alone, and the helper then
    // checks that 2001 is gone.
    ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 3, CString(L'x', 400)));
    ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 3, L"short"));
    EXPECT_EQ(piecesOnLine(3), std::vector<CString>{L"short"});
}

TEST_F(LongXDataStrings, TagsKeepTheirOwnPieces) {
    ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 1, L"first"));
    ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 2, L"second"));
    CString first, second;
    ASSERT_TRUE(utlXData::XDataToString(entity.object(), list, 1, first));
    ASSERT_TRUE(utlXData::XDataToString(entity.object(), list, 2, second));
    EXPECT_STREQ(first.GetString(), L"first");
    EXPECT_STREQ(second.GetString(), L"second");
}

TEST_F(LongXDataStrings, ReadingNeedsTheReferenceAndEveryPiece) {
    ASSERT_TRUE(utlXData::StringToXData(entity.object(), list, 5, CString(L'y', 200)));
    CString text = L"kept";
    // Has the same application name but was never filled, so it lacks the reference although the
    // pieces are on the line.
    ArxDbgAppXdata otherList(L"KEST_OWNER", db.get());
    EXPECT_FALSE(utlXData::XDataToString(entity.object(), otherList, 5, text));
    EXPECT_FALSE(utlXData::XDataToString(entity.object(), list, 6, text));
    EXPECT_FALSE(registered(L"KEST_STR_BUFFER6"));

    ArxDbgAppXdata buffer(L"KEST_STR_BUFFER5", db.get());
    ASSERT_TRUE(buffer.getXdata(entity.object()));
    // 200 characters make two pieces, and this takes out the second. The count in item 1999 still
    // says two, so reading must fail rather than return the first 127 characters.
    ASSERT_TRUE(buffer.remove(2001));
    ASSERT_EQ(buffer.setXdata(entity.object()), Acad::eOk);
    EXPECT_FALSE(utlXData::XDataToString(entity.object(), list, 5, text));
    EXPECT_STREQ(text.GetString(), L"kept");
}

TEST_F(LongXDataStrings, FailuresAreReportedAndLeaveTheListAlone) {
    CString text = L"kept";
    EXPECT_FALSE(utlXData::StringToXData(nullptr, list, 1, L"x"));
    EXPECT_FALSE(utlXData::XDataToString(nullptr, list, 1, text));
    // A line that belongs to no drawing.
    AcDbLine outside;
    EXPECT_FALSE(utlXData::StringToXData(&outside, list, 1, L"x"));

    // More than the 16 KB an object's extended data may hold.
    EXPECT_FALSE(utlXData::StringToXData(entity.object(), list, 1, CString(L'z', 20000)));
    CString reference;
    EXPECT_FALSE(list.getString(1, reference));

    // The caller's list holds an integer under the tag: the reference cannot be kept.
    list.setInteger(2, 9);
    EXPECT_FALSE(utlXData::StringToXData(entity.object(), list, 2, L"x"));
    int kept = 0;
    EXPECT_TRUE(list.getInteger(2, kept));
    EXPECT_EQ(kept, 9);
}

}  // namespace
