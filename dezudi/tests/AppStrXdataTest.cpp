/*
 * Writes tagged items into the xdata of one line entity and reads them back, checking how strings
 * too long for one item are cut into marked pieces and joined again. Write fills a new store and
 * saves it; ReadBack loads another new store from the entity, so what it finds has been through
 * the xdata. Plain loads the same record by explicit tag and shows the raw pieces. Both stores
 * start at tag 20100 and move on as items are taken, so reads must follow the order of the writes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dezudi/drawing/AppStrXdata.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

constexpr wchar_t kApp[] = L"DEZUDI_CELL";

class AppStrXdata : public dbtest::DrawingTest {
protected:
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));

    // Returns the tag after the last item written, so the result less 20100 is the number of tags
    // used. The check on saving is an EXPECT because a fatal assertion cannot stand in a function
    // that returns a value.
    template <typename Fill>
    int Write(Fill fill) {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        ArxDbgAppStrXdata store(20100, kApp, entity.object());
        fill(store);
        EXPECT_EQ(store.setXdata(entity.object()), Acad::eOk);
        return store.nextTag();
    }

    // The plain items under the application, tag by tag.
    std::unique_ptr<ArxDbgAppXdata> Plain() const {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        auto items = std::make_unique<ArxDbgAppXdata>(kApp, db.get());
        EXPECT_TRUE(items->getXdata(entity.object()));
        return items;
    }

    template <typename Read>
    void ReadBack(Read read) const {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        ArxDbgAppStrXdata store(20100, kApp, entity.object());
        ASSERT_TRUE(store.getXdata(entity.object()));
        read(store);
    }
};

CString Repeat(wchar_t ch, int count) { return CString(ch, count); }

// A piece is a three-character marker and up to 251 characters, 254 in all. 253 characters still
// go as one plain item; 254 become 251 + 3; 502 fill two pieces exactly, with no middle one; 503
// need 251 + 251 + 1.
TEST_F(AppStrXdata, LongStringsGoAsPiecesOf251AndReadBackWhole) {
    struct Case {
        int length;
        std::vector<CString> items;
    };
    const CString a = Repeat(L'a', 251);
    const std::vector<Case> cases{
        {253, {Repeat(L'a', 253)}},
        {254, {L"@b@" + a, L"@e@" + Repeat(L'a', 3)}},
        {502, {L"@b@" + a, L"@e@" + a}},
        {503, {L"@b@" + a, L"@i@" + a, L"@e@" + Repeat(L'a', 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text = Repeat(L'a', c.length);
        const int next = Write([&](ArxDbgAppStrXdata& store) {
            store.setString(text);
            // The integer behind the string shows that reading the string uses up its whole run of
            // pieces; stopping early would leave a piece where the integer is expected.
            store.setInteger(7);
        });
        // One tag for each piece and one for the integer: 503 characters give 20100 + 3 + 1 =
        // 20104.
        EXPECT_EQ(next, 20100 + static_cast<int>(c.items.size()) + 1);
        const std::unique_ptr<ArxDbgAppXdata> items = Plain();
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            CString item;
            ASSERT_TRUE(items->getString(20100 + static_cast<int>(i), item));
            EXPECT_EQ(item, c.items[i]);
            EXPECT_LE(item.GetLength(), 254);
        }
        ReadBack([&](ArxDbgAppStrXdata& store) {
            CString read;
            int seven = 0;
            ASSERT_TRUE(store.getString(read));
            ASSERT_TRUE(store.getInteger(seven));
            EXPECT_EQ(read, text);
            EXPECT_EQ(seven, 7);
            EXPECT_EQ(store.nextTag(), next);
        });
    }
}

TEST_F(AppStrXdata, TextsWithMarkersReadBackUnchanged) {
    const std::vector<CString> texts{
        L"@b@", L"x@b@y", L"@i@ inner", L"@e@", L"tail @e@", L"@b@" + Repeat(L'z', 300), L""};
    // Text that looks like a marker must not be mistaken for one. The text with 300 letters is 303
    // long, so it is also cut, with its own marker inside the first piece.
    Write([&](ArxDbgAppStrXdata& store) {
        for (const CString& text : texts) store.setString(text);
        store.setReal(1.5);
    });
    ReadBack([&](ArxDbgAppStrXdata& store) {
        for (const CString& text : texts) {
            CString read;
            ASSERT_TRUE(store.getString(read)) << text.GetLength();
            EXPECT_EQ(read, text);
        }
        double real = 0.0;
        ASSERT_TRUE(store.getReal(real));
        EXPECT_DOUBLE_EQ(real, 1.5);
    });
}

TEST_F(AppStrXdata, ItemsTakeConsecutiveTagsAndIntegersKeepSixteenBits) {
    const int next = Write([](ArxDbgAppStrXdata& store) {
        store.setReal(1.0);
        store.setString(L"a");
        store.setString(Repeat(L'b', 300));
        store.setString(L"c");
        store.setInteger(40000);
        store.setInteger(-3);
    });
    // Seven tags: the real, "a", two pieces for the 300 letters (251 + 49), "c" and the two
    // integers.
    EXPECT_EQ(next, 20107);
    ReadBack([](ArxDbgAppStrXdata& store) {
        double real = 0.0;
        CString text;
        int number = 0;
        // Asking for the wrong kind fails and leaves the tag where it was, so the real can still
        // be read next.
        EXPECT_FALSE(store.getInteger(number));
        EXPECT_EQ(store.nextTag(), 20100);
        ASSERT_TRUE(store.getReal(real));
        ASSERT_TRUE(store.getString(text));
        ASSERT_TRUE(store.getString(text));
        EXPECT_EQ(text, Repeat(L'b', 300));
        ASSERT_TRUE(store.getString(text));
        ASSERT_TRUE(store.getInteger(number));
        // The item holds a signed 16-bit value, so 40000 comes back as 40000 - 65536 = -25536.
        EXPECT_EQ(number, -25536);
        ASSERT_TRUE(store.getInteger(number));
        EXPECT_EQ(number, -3);
        // Past the last item the read fails and the caller's string keeps its former value.
        EXPECT_FALSE(store.getString(text));
        EXPECT_EQ(text, L"c");
    });
}

TEST_F(AppStrXdata, ABrokenRunOfPiecesIsNotRead) {
    {
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata items(kApp, db.get());
        // The pieces are stored by explicit tag here, to make a run that opens with a begin marker
        // and is followed by an item with none.
        items.setString(20100, L"@b@first");
        items.setString(20101, L"no marker");
        ASSERT_EQ(items.setXdata(entity.object()), Acad::eOk);
    }
    ReadBack([](ArxDbgAppStrXdata& store) {
        CString read = L"kept";
        EXPECT_FALSE(store.getString(read));
        EXPECT_EQ(read, L"kept");
    });
}

TEST_F(AppStrXdata, AnObjectWithoutTheRecordHasNothingToRead) {
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    ArxDbgAppStrXdata store(20100, kApp, entity.object());
    EXPECT_FALSE(store.getXdata(entity.object()));
    double real = 0.0;
    EXPECT_FALSE(store.getReal(real));
}

}  // namespace
