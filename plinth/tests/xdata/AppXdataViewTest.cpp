/*
 * Compares the view, which reads an object's extended data in place, with the reader that copies
 * it first. Store writes one shape of data to the line; then both readers are asked for the same
 * tags and runs and must agree in what they return and in what they leave in the output when
 * nothing is found. The expected values come from the copying reader, so a change in how that one
 * treats odd data has to be matched in the view.
 */
#include <gtest/gtest.h>

#include <string>

#include "plinth/tests/XdataTestDrawing.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/AppXdataView.h"

namespace {

using AppXdataView = XdataDrawing;

// Stored on the line under KEST_APP as given, after another application's data.
void Store(AcDbDatabase* db, const AcDbObjectId& line, resbuf* items) {
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
    // With a second application on the line, the view has to find where its own data starts.
    ArxDbgAppXdata other(L"OTHER", db);
    other.setString(1, L"not ours");
    ASSERT_EQ(other.setXdata(entity.object()), Acad::eOk);
    ArxDbgAppXdata data(L"KEST_APP", db);
    // The chain may be null, as in the case without items.
    data.adoptResbufChain(items);
    ASSERT_EQ(data.setXdata(entity.object()), Acad::eOk);
}

// On every shape of data the copying reader takes, the view finds the same integers and
// joins the same strings (a single piece found where it lies too), for every tag and run the data
// names and some it does not.
TEST_F(AppXdataView, ReadsWhatTheCopyingReaderReads) {
    struct Case {
        const char* what;
        resbuf* (*items)();
    };
    const Case cases[] = {
        {"a count and its pieces",
         [] {
             // Tag 4 holds the count 3, and the pieces under 5, 6 and 7 make up one text, cut
             // without regard to its markup.
             return acutBuildList(1070, 4, 1070, 3, 1070, 5, 1000, L"<a>", 1070, 6, 1000, L"1</",
                                  1070, 7, 1000, L"a>", 0);
         }},
        {"pieces out of order, one of another kind",
         [] {
             // A run of three from tag 5 takes the string of 5, passes over the integer under 6
             // and ends with the string of 7, though that one is stored first: Педача.
             return acutBuildList(1070, 7, 1000, L"дача", 1070, 5, 1000, L"Пе", 1070, 6, 1070, 9,
                                  0);
         }},
        {"a tag held twice",
         [] { return acutBuildList(1070, 1, 1000, L"a", 1070, 1, 1000, L"b", 0); }},
        {"a last tag without its value",
         [] { return acutBuildList(1070, 1, 1000, L"a", 1070, 5, 0); }},
        {"values that look like tags",
         [] { return acutBuildList(1070, 1, 1070, 2, 1070, 2, 1070, 3, 0); }},
        {"a list value",
         [] {
             // The 2 and the x are members of the list under tag 1, so tag 2 must not be found,
             // while tag 3 after the closing brace must be.
             return acutBuildList(1070, 1, 1002, L"{", 1070, 2, 1000, L"x", 1002, L"}", 1070, 3,
                                  1000, L"y", 0);
         }},
        {"marks: a text, a handle, an integer in place of a text",
         [] {
             // Tag 1005 is also the group code of its value, and the two must not be confused. The
             // handle text under tag 3 is no hexadecimal number, and both readers have to treat it
             // alike.
             return acutBuildList(1070, 20001, 1000, L"метка", 1070, 1005, 1005, L"1A2F", 1070, 2,
                                  1070, 7, 1070, 3, 1005, L"not hex", 1070, 4, 1000, L"", 0);
         }},
        {"no items", [] { return static_cast<resbuf*>(nullptr); }},
    };
    for (const Case& c : cases) {
        Store(db.get(), line, c.items());
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        ArxDbgAppXdata copied(L"KEST_APP", db.get());
        const ArxDbgAppXdataView view(*entity.object(), L"KEST_APP");
        ASSERT_EQ(view.held(), copied.getXdata(entity.object())) << c.what;
        for (const int tag : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1005, 20001}) {
            // Both outputs start from the same value, which no case stores, so a reader that
            // writes to its output without finding the tag is caught.
            int fromCopy = -7, fromView = -7;
            EXPECT_EQ(view.getInteger(tag, fromView), copied.getInteger(tag, fromCopy))
                << c.what << ", tag " << tag;
            EXPECT_EQ(fromView, fromCopy) << c.what << ", tag " << tag;
            CString textFromCopy = L"left", textFromView = L"left";
            EXPECT_EQ(view.getString(tag, textFromView), copied.getString(tag, textFromCopy))
                << c.what << ", tag " << tag;
            EXPECT_STREQ(textFromView.GetString(), textFromCopy.GetString())
                << c.what << ", tag " << tag;
            AcDbHandle handleFromCopy(7), handleFromView(7);
            EXPECT_EQ(view.getHandle(tag, handleFromView), copied.getHandle(tag, handleFromCopy))
                << c.what << ", tag " << tag;
            EXPECT_EQ(handleFromView, handleFromCopy) << c.what << ", tag " << tag;
            // For a tag without a string, stringAt must give an empty text, as joining that single
            // tag does.
            EXPECT_EQ(std::wstring(view.stringAt(tag)), copied.joinStrings(tag, 1).str())
                << c.what << ", tag " << tag;
            // Counts below one must join nothing, and the longer runs go on past the last piece.
            for (int count : {-1, 0, 1, 3, 8, 9, 12})
                EXPECT_STREQ(view.joinStrings(tag, count).GetString(),
                             copied.joinStrings(tag, count).GetString())
                    << c.what << ", tags " << tag << " on, " << count;
        }
    }
}

TEST_F(AppXdataView, AnObjectWithoutTheApplicationHoldsNothing) {
    // The line does hold data, but under two other names, and a view for a third must not pick up
    // either.
    Store(db.get(), line, acutBuildList(1070, 1, 1070, 2, 0));
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    const ArxDbgAppXdataView view(*entity.object(), L"KEST_ELSE");
    int value = -7;
    EXPECT_FALSE(view.held());
    EXPECT_FALSE(view.getInteger(1, value));
    EXPECT_EQ(value, -7);
    EXPECT_STREQ(view.joinStrings(0, 4).GetString(), L"");
}

}  // namespace
