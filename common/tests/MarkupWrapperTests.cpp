// The checked XML document and the scoped steps into elements.

#include <gtest/gtest.h>

#include "common/data/MarkupScope.h"
#include "common/data/MarkupWrapper.h"

namespace {

using cmnCommonFuncs::CInOutElement;
using cmnCommonFuncs::CMarkupWrapper;
using cmnCommonFuncs::CParserError;

// A search by name throws when nothing matches, while the search without a name reports the end of
// the siblings by returning false, so it can drive a loop.
TEST(MarkupWrapperTest, RequiredElementsAreFoundOrThrow) {
    CMarkupWrapper markup(L"<a><b>1</b></a>");
    markup.FindElem(L"a");
    markup.IntoElem();
    CMarkupWrapper copy(markup);
    markup.FindElem(L"b");
    EXPECT_EQ(markup.GetElemData(), L"1");
    EXPECT_FALSE(markup.FindElem()) << "nothing follows b";

    EXPECT_THROW(copy.FindElem(L"c"), CParserError);
    try {
        // The search fails again on the same object, this time to read the message, which must
        // name the missing element as <c>.
        copy.FindElem(L"c");
    } catch (const CParserError& error) {
        EXPECT_NE(CString(error.GetMessageW()).Find(L"<c>"), -1) << CString(error.GetMessageW());
    }
}

TEST(MarkupWrapperTest, MalformedTextThrowsAtTheFirstCheckedStep) {
    CMarkupWrapper markup(L"<a><b></a>");
    // The constructor accepts malformed text without throwing; the error surfaces at the first
    // step that needs the document. SetDoc, in contrast, throws at once, and the same object can
    // take a good text afterwards.
    EXPECT_THROW(markup.FindElem(L"a"), CParserError);
    EXPECT_THROW(markup.SetDoc(L"<a>"), CParserError);
    EXPECT_NO_THROW(markup.SetDoc(L"<a/>"));
}

TEST(MarkupWrapperTest, StepsOutOfTheTopLevelAndBadNamesThrow) {
    CMarkupWrapper markup;
    EXPECT_THROW(markup.OutOfElem(), CParserError);
    EXPECT_THROW(markup.IntoElem(), CParserError) << "no current element";
    // A space can't be part of an XML name. The same holds for attribute names, as the last check
    // shows.
    EXPECT_THROW(markup.AddElem(L"two words"), CParserError);
    markup.AddElem(L"root");
    EXPECT_THROW(markup.AddElem(L"x", {{L"bad name", L"1"}}), CParserError);
}

TEST(MarkupWrapperTest, AttributesAreWrittenInNameOrderAndEmptyOnesCountAsAbsent) {
    CMarkupWrapper markup;
    // The attributes are passed as z, a, empty, but a must come before z in the text.
    markup.AddElem(L"item", {{L"z", L"last"}, {L"a", L"first"}, {L"empty", L""}});
    const CString doc = markup.GetDoc();
    EXPECT_LT(doc.Find(L"a=\"first\""), doc.Find(L"z=\"last\"")) << doc;

    CString value = L"kept";
    // An attribute with an empty value is treated like a missing one: the result is false and the
    // caller's variable keeps "kept".
    EXPECT_FALSE(markup.GetAttrib(L"empty", &value));
    EXPECT_FALSE(markup.GetAttrib(L"missing", &value));
    EXPECT_EQ(value, L"kept");
    EXPECT_TRUE(markup.GetAttrib(L"z", &value));
    EXPECT_EQ(value, L"last");
    EXPECT_EQ(markup.GetAttrib(L"a"), L"first");
}

TEST(MarkupWrapperTest, ElementsWithDataAndContent) {
    CMarkupWrapper markup;
    markup.AddElem(L"root");
    markup.IntoElem();
    // Data is plain text, so '<' and '&' must be escaped on writing and come back unchanged on
    // reading. Content on the next line is markup, goes in as child elements and therefore has to
    // be well formed.
    markup.AddElemData(L"text", L"a < b & c");
    markup.AddElemContent(L"inner", L"<x>1</x><y/>");
    EXPECT_EQ(markup.GetElemContent(), L"<x>1</x><y/>");
    EXPECT_THROW(markup.AddElemContent(L"broken", L"<x>"), CParserError);
    markup.OutOfElem();

    CMarkupWrapper read(markup.GetDoc());
    read.FindElem(L"root");
    read.IntoElem();
    read.FindElem(L"text");
    EXPECT_EQ(read.GetElemData(), L"a < b & c");
    // The position is back before the root, which is why root can be found a second time.
    read.ResetPos();
    read.FindElem(L"root");
    EXPECT_EQ(read.GetTagName(), L"root");
}

TEST(MarkupScopeTest, InOutElementWritesAttributeAndCommentAndReturnsToTheParentLevel) {
    CMarkup document;
    document.AddElem(L"root");
    document.IntoElem();
    {
        // The object adds the element with its attribute and comment and steps inside, so child
        // lands in item. Its destructor steps out again and leaves item as the current element.
        CInOutElement item(document, L"item", L"id", 7, L"first");
        document.AddElem(L"child");
    }
    EXPECT_EQ(document.GetTagName(), L"item") << "back at item's level";
    EXPECT_EQ(document.GetAttrib(L"id"), L"7");
    const CString content = document.GetElemContent();
    // Position 0 means the comment comes ahead of whatever the block adds later.
    EXPECT_EQ(content.Find(L"<!-- first -->"), 0) << content;
    EXPECT_GT(content.Find(L"<child/>"), 0) << content;
    {
        // With three arguments the last one is the comment, and no attribute is written.
        CInOutElement plain(document, L"plain", L"");
        document.AddElem(L"inside");
    }
    EXPECT_EQ(document.GetElemContent().Find(L"<!--"), -1) << "an empty comment is not written";
    { CInOutElement named(document, L"named", L"kind", L"pipe", L""); }
    EXPECT_EQ(document.GetAttrib(L"kind"), L"pipe");
}

// A comment XML cannot hold is not written; the element and what goes into it still are, and
// the document stays one that reads back.
TEST(MarkupScopeTest, ACommentXmlCannotHoldIsLeftOut) {
    // XML forbids two hyphens in a row inside a comment, and the bell character isn't allowed
    // anywhere in an XML 1.0 document.
    for (const wchar_t* comment : {L"a -- b", L"bell\x07"}) {
        CMarkup document;
        document.AddElem(L"root");
        document.IntoElem();
        {
            CInOutElement item(document, L"item", comment);
            document.AddElem(L"child");
        }
        EXPECT_EQ(document.GetTagName(), L"item");
        EXPECT_EQ(document.GetElemContent().Find(L"<!--"), -1) << document.GetElemContent();
        EXPECT_NE(document.GetElemContent().Find(L"<child/>"), -1);
        EXPECT_TRUE(CMarkup(document.GetDoc()).FindElem(L"root"));
    }
}

TEST(MarkupScopeTest, BlockStepsIntoAnExistingElementAlsoWhenLeftByAnException) {
    CMarkup document(L"<root><a/></root>");
    document.FindElem(L"root");
    try {
        // CMarkupBlock adds nothing; it steps into the current element. The throw below leaves the
        // scope early, and the destructor run by unwinding must bring the position back from a to
        // root.
        CMarkupBlock block(document);
        document.FindElem(L"a");
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(document.GetTagName(), L"root");
    {
        // Given just the document, CInOutElement likewise enters the current element instead of
        // adding one.
        cmnCommonFuncs::CInOutElement into(document);
        EXPECT_TRUE(document.FindElem(L"a"));
    }
    EXPECT_EQ(document.GetTagName(), L"root");
}

}  // namespace
