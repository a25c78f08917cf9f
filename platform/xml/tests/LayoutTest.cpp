/*
 * Edits documents through CMarkup and compares the complete resulting text, blanks and line ends
 * included, with an exact string. A table row supplies the start text for SetDoc, a function that
 * edits at the current position, and the text GetDoc must then give. The order of calls matters,
 * because FindElem, IntoElem, OutOfElem and the adding calls move the position that the next call
 * works from. A second table holds calls that must fail, set an error and leave the text as it
 * was. Further tests cover the clearing of errors and the blanks between elements.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

struct LayoutCase {
    const char* name;
    const wchar_t* start;  // the text given to SetDoc
    // The results of the steps are not passed back, so a step that fails shows up as a difference
    // in the final text.
    std::function<void(CMarkup&)> edit;
    const wchar_t* expected;
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// A null entryName makes an empty group: count is 0 and the tag closes itself. Otherwise the group
// gets one entry, and escapedText has to be escaped already, because it goes in as markup.
void AddGroup(CMarkup& xml, const wchar_t* group, const wchar_t* entryName,
              const wchar_t* escapedText) {
    xml.AddElem(group);
    xml.SetAttrib(L"count", entryName != nullptr ? 1 : 0);
    // Attributes have to be set before this step: inside the element there is no current element
    // until one is found or added.
    xml.IntoElem();
    if (entryName != nullptr) {
        xml.AddElem(L"type");
        xml.SetAttrib(L"name", entryName);
        // SetData would escape the ampersand once more, turning "a &lt; b" into "a &amp;lt; b".
        xml.SetElemContent(escapedText);
    }
    // Makes the group current again, so that the next group is added after it and not inside it.
    xml.OutOfElem();
}

// The count of 3 matches the three groups below, which get one entry each.
void ResultCollector(CMarkup& xml, bool withEntries) {
    xml.AddElem(L"results");
    xml.SetAttrib(L"count", withEntries ? 3 : 0);
    xml.IntoElem();
    AddGroup(xml, L"errorrs", withEntries ? L"A" : nullptr, L"a &lt; b");
    AddGroup(xml, L"warnings", withEntries ? L"B" : nullptr, L"x &amp; y");
    AddGroup(xml, L"success", withEntries ? L"C" : nullptr, L"it&#039;s &gt; 0");
    xml.OutOfElem();
}

const wchar_t* const kDeclaration = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>";
// Unlike the declaration above, this one ends with a line feed. The writer adds no line end after
// the declaration, so with the other one the first element follows on the same line.
const wchar_t* const kHeaderLine = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";

// The names become test names, so they must be unique and consist of letters, digits or
// underscores.
const LayoutCase kCases[] = {
    {"CollectorWithEntries", kDeclaration, [](CMarkup& xml) { ResultCollector(xml, true); },
     L"<?xml version=\"1.0\" encoding=\"utf-8\" ?><results count=\"3\">\r\n"
     L"<errorrs count=\"1\">\r\n<type name=\"A\">a &lt; b</type>\r\n</errorrs>\r\n"
     L"<warnings count=\"1\">\r\n<type name=\"B\">x &amp; y</type>\r\n</warnings>\r\n"
     L"<success count=\"1\">\r\n<type name=\"C\">it&#039;s &gt; 0</type>\r\n</success>\r\n"
     L"</results>\r\n"},
    {"CollectorWithoutEntries", kDeclaration, [](CMarkup& xml) { ResultCollector(xml, false); },
     L"<?xml version=\"1.0\" encoding=\"utf-8\" ?><results count=\"0\">\r\n<errorrs "
     L"count=\"0\"/>\r\n"
     L"<warnings count=\"0\"/>\r\n<success count=\"0\"/>\r\n</results>\r\n"},
    {"ParameterFragment", L"",
     [](CMarkup& xml) {
         xml.AddElem(L"ins-type", L"1");
         xml.SetAttrib(L"type", 1);
         // In text the ampersand and the angle brackets are escaped while both kinds of quotes
         // stay: "<b>" becomes "&lt;b&gt;" but "q" keeps its quotes.
         xml.AddElem(L"note", L"a & <b> \"q\" 'p'");
         xml.AddAttrib(L"type", L"0");
         xml.AddElem(L"ordinate", L"");
         xml.SetAttrib(L"type", 0);
     },
     L"<ins-type type=\"1\">1</ins-type>\r\n<note type=\"0\">a &amp; &lt;b&gt; \"q\" 'p'</note>\r\n"
     L"<ordinate type=\"0\"/>\r\n"},
    {"HolderFrameWithComment", kHeaderLine,
     [](CMarkup& xml) {
         xml.AddElem(L"Settings");
         xml.SetAttrib(L"version", L"2.1");
         // The content is taken as markup, so this becomes a real comment. The first child added
         // later gets a line end ahead of it and starts on its own line after the comment.
         xml.SetElemContent(L"<!-- user settings -->");
         xml.IntoElem();
         xml.AddElem(L"Length", L"2,5");
         xml.AddElem(L"Count", 7);
         xml.OutOfElem();
     },
     L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Settings version=\"2.1\"><!-- user settings "
     L"-->\r\n"
     L"<Length>2,5</Length>\r\n<Count>7</Count>\r\n</Settings>\r\n"},
    {"NestedLevelsOneLineEach", kHeaderLine,
     [](CMarkup& xml) {
         xml.AddElem(L"zuluBridge");
         xml.IntoElem();
         xml.AddElem(L"obj");
         xml.IntoElem();
         xml.AddElem(L"H_geo", L"12,5");
         xml.AddElem(L"error", L"");
         xml.OutOfElem();
         // The step out has made obj current, so system becomes its sibling, not its child.
         xml.AddElem(L"system");
         xml.IntoElem();
         xml.AddElem(L"taskType", L"1");
         xml.OutOfElem();
         xml.OutOfElem();
     },
     L"<?xml version=\"1.0\" encoding=\"utf-8\" "
     L"?>\n<zuluBridge>\r\n<obj>\r\n<H_geo>12,5</H_geo>\r\n<error/>\r\n"
     L"</obj>\r\n<system>\r\n<taskType>1</taskType>\r\n</system>\r\n</zuluBridge>\r\n"},
    {"AddElemGoesRightAfterTheCurrentElement", L"<r>\r\n<a/>\r\n<b/>\r\n</r>\r\n",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         xml.IntoElem();
         xml.FindElem(L"a");
         xml.AddElem(L"x");
         // An added element becomes the current one, so y lands after x and the order of the calls
         // is the order in the text.
         xml.AddElem(L"y");
         // The search goes forward from y, the current element, and b still lies ahead of it.
         EXPECT_TRUE(xml.FindElem(L"b"));
     },
     L"<r>\r\n<a/>\r\n<x/>\r\n<y/>\r\n<b/>\r\n</r>\r\n"},
    {"AddElemWithoutCurrentGoesToTheEnd", L"<r>\r\n<a/>\r\n</r>\r\n",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         xml.IntoElem();
         // Nothing was found after stepping in, so there is no current element and z goes behind
         // the last child.
         xml.AddElem(L"z");
     },
     L"<r>\r\n<a/>\r\n<z/>\r\n</r>\r\n"},
    {"AttributesInTheOrderSet", L"",
     [](CMarkup& xml) {
         xml.AddElem(L"e");
         xml.SetAttrib(L"z", L"1");
         xml.SetAttrib(L"a", L"2");
         // Setting an attribute again changes its value in place: z stays ahead of a.
         xml.SetAttrib(L"z", L"3");
         // In attribute values double quotes are escaped too, and CR, LF and tab become &#13;,
         // &#10; and &#9;. Written raw, an XML parser would turn them into blanks.
         xml.SetAttrib(L"q", L"say \"hi\" & <go>\r\n\tnext");
     },
     L"<e z=\"3\" a=\"2\" q=\"say &quot;hi&quot; &amp; &lt;go&gt;&#13;&#10;&#9;next\"/>\r\n"},
    {"UntouchedSourceStaysAsWritten", L"<r a = '1'>\n  <x  />\n</r>",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         xml.IntoElem();
         xml.FindElem(L"x");
         // The line feed after x stays where it is and y goes behind it, bringing its own "\r\n".
         // The spacing inside the neighbouring tags is not touched.
         xml.AddElem(L"y");
     },
     L"<r a = '1'>\n  <x  />\n<y/>\r\n</r>"},
    {"ChangedAttributesRewriteTheTag", L"<r a = '1'>\n  <x  />\n</r>",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         // Changing an attribute rewrites this start tag alone: "a = '1'" becomes a="1", while the
         // blanks in the tag of x stay. The apostrophe needs no escape between double quotes.
         xml.SetAttrib(L"b", L"it's");
     },
     L"<r a=\"1\" b=\"it's\">\n  <x  />\n</r>"},
    {"ChildOfAnEmptyElement", L"<r/>",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         xml.IntoElem();
         // The first child opens the self-closing tag and puts line ends around itself. Nothing is
         // added after the end tag of r, because its source had no line end there.
         xml.AddElem(L"c", L"1");
     },
     L"<r>\r\n<c>1</c>\r\n</r>"},
    {"SubDocumentInsertedVerbatim", kHeaderLine,
     [](CMarkup& xml) {
         xml.AddElem(L"devices");
         xml.IntoElem();
         xml.AddElem(L"view");
         xml.SetAttrib(L"name", L"Вид");
         xml.IntoElem();
         // The text goes in as given, with the blanks around its equals signs, and its root
         // becomes the current element. That is why preview is added after instruction and not
         // inside it.
         xml.InsertSubDoc(L"<instruction><entity type = \"line\" name = \"\"/></instruction>");
         EXPECT_EQ(xml.GetTagName(), L"instruction");
         xml.AddElem(L"preview");
         xml.SetAttrib(L"preview_path", L"p.png");
         xml.OutOfElem();
         xml.OutOfElem();
     },
     L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<devices>\r\n<view name=\"Вид\">\r\n"
     L"<instruction><entity type = \"line\" name = \"\"/></instruction>\r\n<preview "
     L"preview_path=\"p.png\"/>\r\n"
     L"</view>\r\n</devices>\r\n"},
    {"InsertSubDocGoesBeforeTheCurrentElement", L"<r>\r\n<a/>\r\n</r>",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         xml.IntoElem();
         xml.FindElem(L"a");
         xml.InsertSubDoc(L"<s k=\"1\"/>");
         // The inserted element stands before a and is now current, so a search forward finds a
         // again.
         EXPECT_TRUE(xml.FindElem(L"a"));
     },
     L"<r>\r\n<s k=\"1\"/>\r\n<a/>\r\n</r>"},
    {"SetDataReplacesTheText", L"<a>old</a><b/>",
     [](CMarkup& xml) {
         xml.FindElem(L"a");
         xml.SetData(L"x<y");
         xml.FindElem(L"b");
         xml.SetData(L"1 > 0");
     },
     L"<a>x&lt;y</a><b>1 &gt; 0</b>"},
    {"EmptyDataKeepsTheSourceTags", L"<a>old</a>",
     [](CMarkup& xml) {
         xml.FindElem(L"a");
         // The tags came from the source and were not rewritten, so the pair stays: "<a></a>", not
         // "<a/>".
         xml.SetData(L"");
     },
     L"<a></a>"},
    {"SetElemContentTakesMarkupAsGiven", L"<a><old/></a>",
     [](CMarkup& xml) {
         xml.FindElem(L"a");
         // Content is kept as given, blanks and references included; SetData would have escaped
         // the markup into text.
         xml.SetElemContent(L"\r\n<p q = \"1\">t&#039;s</p>\r\n");
     },
     L"<a>\r\n<p q = \"1\">t&#039;s</p>\r\n</a>"},
    {"EmptiedAfterItsTagIsRewrittenClosesItself", L"<a>old</a>",
     [](CMarkup& xml) {
         xml.FindElem(L"a");
         // This rewrites the tag, so the element no longer has its source form, and emptying it
         // afterwards gives the short form.
         xml.SetAttrib(L"b", 1);
         xml.SetData(L"");
     },
     L"<a b=\"1\"/>"},
    {"AddedElementEmptiedClosesItself", L"",
     [](CMarkup& xml) {
         xml.AddElem(L"a", L"x");
         // An element made by AddElem has no tags from a source to keep, so it closes itself once
         // it is empty.
         xml.SetData(L"");
     },
     L"<a/>\r\n"},
    {"RewrittenTagQuotesEveryValueAnew", L"<a q='say \"hi\"' r=\"&apos;&#65;>\"/>",
     [](CMarkup& xml) {
         xml.FindElem(L"a");
         // The values are resolved first and then escaped for double quotes: &apos;&#65;> is read
         // as 'A> and written as 'A&gt;, and the quotes inside q become &quot;.
         xml.SetAttrib(L"s", L"1");
     },
     L"<a q=\"say &quot;hi&quot;\" r=\"'A&gt;\" s=\"1\"/>"},
    {"SelfClosingTagAsWrittenGivesWayToContent", L"<a  /><b/>",
     [](CMarkup& xml) {
         xml.FindElem(L"a");
         // Content needs a pair of tags, so the short form is opened and the blanks before its
         // slash go: "<a  />" becomes "<a>t</a>".
         xml.SetData(L"t");
         xml.FindElem(L"b");
         xml.SetElemContent(L"<c/>");
     },
     L"<a>t</a><b><c/></b>"},
    {"ElementWrittenWithAnEndTagKeepsItWhenEmptied", L"<r>\r\n<a x=\"1\">\r\n<b/>\r\n</a>\r\n</r>",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         xml.IntoElem();
         xml.FindElem(L"a");
         // Child and blanks go, but the start tag is not rewritten and the end tag from the source
         // stays.
         xml.SetElemContent(L"");
     },
     L"<r>\r\n<a x=\"1\"></a>\r\n</r>"},
    {"AddedSubDocsFollowTheCurrentAsWritten", L"<r>\r\n<a/>\r\n<z/>\r\n</r>",
     [](CMarkup& xml) {
         xml.FindElem(L"r");
         xml.IntoElem();
         xml.FindElem(L"a");
         xml.AddSubDoc(L"<b n=\"1\"></b>");
         // The first added element is now current, so c follows b, and both stand ahead of z.
         xml.AddSubDoc(L"<c>t</c>");
         xml.OutOfElem();
         // After the step out r is current, so s goes to the top level. The source has no line end
         // after r, so one is written before s.
         xml.AddSubDoc(L"<s></s>");
     },
     L"<r>\r\n<a/>\r\n<b n=\"1\"></b>\r\n<c>t</c>\r\n<z/>\r\n</r>\r\n<s></s>\r\n"},
    {"CyrillicNamesAndTexts", L"",
     [](CMarkup& xml) {
         xml.AddElem(L"Трасса", L"Участок «Северный»");
         xml.SetAttrib(L"длина", L"12,5");
     },
     L"<Трасса длина=\"12,5\">Участок «Северный»</Трасса>\r\n"},
};

class WriterLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(WriterLayout, GivesTheExactText) {
    const LayoutCase& c = GetParam();
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(c.start)) << xmltest::Narrow(xml.GetError());
    c.edit(xml);
    EXPECT_EQ(xml.GetDoc(), c.expected) << xmltest::Narrow(xml.GetError());
}

INSTANTIATE_TEST_SUITE_P(Markup, WriterLayout, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.name;
                         });

struct RefusalCase {
    const char* name;
    const wchar_t* start;
    // Gives back the result of the refused call. Where a search comes first, it has to succeed, or
    // the call under test is never reached.
    std::function<bool(CMarkup&)> attempt;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

const RefusalCase kRefusals[] = {
    {"ElementNameWithABlank", L"", [](CMarkup& xml) { return xml.AddElem(L"bad name"); }},
    {"EmptyElementName", L"", [](CMarkup& xml) { return xml.AddElem(L""); }},
    {"ElementNameStartingWithADigit", L"", [](CMarkup& xml) { return xml.AddElem(L"1st"); }},
    {"AttributeWithoutCurrentElement", L"<a/>",
     [](CMarkup& xml) { return xml.SetAttrib(L"x", L"1"); }},
    {"InvalidAttributeName", L"<a/>",
     [](CMarkup& xml) { return xml.FindElem(L"a") && xml.SetAttrib(L"x y", L"1"); }},
    {"SetDataOverChildElements", L"<a><b/></a>",
     [](CMarkup& xml) { return xml.FindElem(L"a") && xml.SetData(L"lost?"); }},
    {"MalformedElementContent", L"<a>keep</a>",
     [](CMarkup& xml) { return xml.FindElem(L"a") && xml.SetElemContent(L"<b>"); }},
    {"ElementContentWithoutCurrentElement", L"<a/>",
     [](CMarkup& xml) { return xml.SetElemContent(L"x"); }},
    {"SubDocumentOfTwoElements", L"<a/>",
     [](CMarkup& xml) { return xml.InsertSubDoc(L"<b/><c/>"); }},
    {"SubDocumentOfTextOnly", L"<a/>", [](CMarkup& xml) { return xml.InsertSubDoc(L"text"); }},
    {"MalformedSubDocument", L"<a/>", [](CMarkup& xml) { return xml.InsertSubDoc(L"<b><c></b>"); }},
    {"SubDocumentWithADeclaration", L"<a/>",
     [](CMarkup& xml) { return xml.InsertSubDoc(L"<?xml version=\"1.0\"?><b/>"); }},
    {"ContentWithADeclaration", L"<a/>",
     [](CMarkup& xml) {
         return xml.FindElem(L"a") && xml.SetElemContent(L"<?xml version=\"1.0\"?><b/>");
     }},
};

class WriterRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(WriterRefusal, FailsAndLeavesTheTextAlone) {
    const RefusalCase& c = GetParam();
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(c.start));
    EXPECT_FALSE(c.attempt(xml));
    EXPECT_FALSE(xml.GetError().IsEmpty());
    // A refusal must not leave half a change: after the malformed content "<b>" the element still
    // reads "<a>keep</a>".
    EXPECT_EQ(xml.GetDoc(), c.start);
}

INSTANTIATE_TEST_SUITE_P(Markup, WriterRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return info.param.name;
                         });

TEST(WriterLayout, ErrorClearsOnTheNextSuccess) {
    CMarkup xml(L"<a/>");
    EXPECT_FALSE(xml.FindElem(L"b"));
    // The message names the element that was looked for, and Find gives -1 when the text is not in
    // it.
    EXPECT_NE(xml.GetError().Find(L"<b>"), -1);
    EXPECT_TRUE(xml.FindElem(L"a"));
    EXPECT_EQ(xml.GetError(), L"");
}

}  // namespace

namespace {

// Blanks of every kind between elements, beside text, comments and blank-only data.
const wchar_t* const kBlanks =
    L"<?xml version=\"1.0\"?>\n\n<r a=\"1\">\t\r\n  <b>  </b> <c>x <d/> y</c>\n"
    L"<!-- c -->\r\n\r\n<e><![CDATA[z]]>  </e>   <f>\r\n\t<g/>\t</f></r>\r\n ";

TEST(WriterLayout, BlanksBetweenElementsComeBackAfterAWalkACopyAndAChange) {
    CMarkup xml(kBlanks);
    ASSERT_TRUE(xml.FindElem(L"r"));
    ASSERT_TRUE(xml.IntoElem());
    std::wstring tags;
    while (xml.FindElem()) tags += xml.GetTagName().str() + L"=" + xml.GetData().str() + L";";
    // Data of blanks alone is kept, as in b. c and f have child elements and so give no data, and
    // e joins its CDATA with the two blanks after it.
    EXPECT_EQ(tags, L"b=  ;c=;e=z  ;f=;");
    // The copy is made after the walk, so it also shows that reading has left the blanks as they
    // were.
    CMarkup copy(xml);
    EXPECT_EQ(copy.GetDoc(), kBlanks);
    EXPECT_EQ(xml.GetDoc(), kBlanks);
    CMarkup changed(kBlanks);
    // Without a name the search takes the next element, which here is r.
    changed.FindElem();
    changed.IntoElem();
    changed.FindElem(L"c");
    changed.AddElem(L"n");
    // The expected text is the source with one spot changed: the line feed before the comment is
    // followed by the new element and its "\r\n". So n goes behind the line feed after c and ahead
    // of the comment.
    EXPECT_EQ(changed.GetDoc(), std::wstring(kBlanks).replace(std::wstring(kBlanks).find(L"\n<!--"),
                                                              1, L"\n<n/>\r\n"));
}

}  // namespace
