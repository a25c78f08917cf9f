/*
 * Checks that a copied, assigned or moved CMarkup takes text and cursor along, and that saved
 * positions go when their text is replaced. The tests start from AtSecondA, which stands on the
 * second a with "first" saved on the first.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

const wchar_t* const kDoc = L"<r>\r\n<a id=\"1\"/>\r\n<a id=\"2\"><c/></a>\r\n</r>\r\n";

CMarkup AtSecondA() {
    CMarkup xml(kDoc);
    xml.FindElem(L"r");
    xml.IntoElem();
    xml.FindElem(L"a");
    xml.SavePos(L"first");
    xml.FindElem(L"a");
    return xml;
}

TEST(Copy, TakesTextAndCursorAndThenGoesItsOwnWay) {
    const CMarkup original = AtSecondA();
    CMarkup copy(original);
    EXPECT_EQ(copy.GetDoc(), kDoc);
    EXPECT_EQ(copy.GetAttrib(L"id"), L"2");
    ASSERT_TRUE(copy.AddElem(L"b"));
    EXPECT_EQ(copy.GetDoc(), L"<r>\r\n<a id=\"1\"/>\r\n<a id=\"2\"><c/></a>\r\n<b/>\r\n</r>\r\n");
    EXPECT_EQ(original.GetDoc(), kDoc);
    EXPECT_EQ(original.GetAttrib(L"id"), L"2");
    // The saved position was copied too, and it still holds after the copy's text has grown behind
    // it.
    ASSERT_TRUE(copy.RestorePos(L"first"));
    EXPECT_EQ(copy.GetAttrib(L"id"), L"1");
    ASSERT_TRUE(copy.OutOfElem());
    EXPECT_EQ(copy.GetTagName(), L"r");
}

TEST(Copy, AssignmentReplacesTheDocument) {
    CMarkup target(L"<other/>");
    const CMarkup source = AtSecondA();
    target = source;
    EXPECT_EQ(target.GetDoc(), kDoc);
    // Works without a search because the cursor came along with the text.
    ASSERT_TRUE(target.IntoElem());
    EXPECT_TRUE(target.FindElem(L"c"));
    CMarkup moved = std::move(target);
    EXPECT_EQ(moved.GetTagName(), L"c");
    // A moved-from document must be empty and fit for use again.
    EXPECT_EQ(target.GetDoc(), L"");
    EXPECT_TRUE(target.SetDoc(L"<reused/>"));
}

TEST(SavedPositions, DropWhenWhatTheyPointAtIsReplaced) {
    CMarkup xml = AtSecondA();
    ASSERT_TRUE(xml.IntoElem() && xml.FindElem(L"c"));
    ASSERT_TRUE(xml.SavePos(L"inside"));
    ASSERT_TRUE(xml.OutOfElem());
    ASSERT_TRUE(xml.SetElemContent(L"<d/>"));
    EXPECT_FALSE(xml.RestorePos(L"inside"));
    // The first a lies outside the replaced content, so its position stays.
    EXPECT_TRUE(xml.RestorePos(L"first"));
    ASSERT_TRUE(xml.SetDoc(kDoc));
    EXPECT_FALSE(xml.RestorePos(L"first"));
}

}  // namespace
