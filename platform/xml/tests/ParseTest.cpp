/*
 * Gives texts to CMarkup and checks what can be read from them. SetDoc or the constructor parses,
 * FindElem and IntoElem move the position, and GetData and GetAttrib read at the current element
 * with references resolved, while GetDoc, GetElemContent and GetSubDoc give markup as it was
 * written. A text that is not well-formed leaves an empty document and an error with its line and
 * column. The last test tries the largest number of attributes on one element and one more than
 * that.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

struct MalformedCase {
    const char* name;
    const wchar_t* text;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

// A declaration counts only at the very start of the text, so a single line feed ahead of it is
// enough for a refusal.
const MalformedCase kMalformed[] = {
    {"MismatchedEndTag", L"<a><b></a>"},
    {"UnclosedElement", L"<root>\r\n<a>1</a>\r\n"},
    {"EndTagAlone", L"</a>"},
    {"UnquotedAttribute", L"<a x=1/>"},
    {"LessThanInAttribute", L"<a x='<'/>"},
    {"RepeatedAttribute", L"<a b='1' b='2'/>"},
    {"StrayAmpersand", L"<a>fish & chips</a>"},
    {"ReferenceToCharacterZero", L"<a>&#0;</a>"},
    {"NameStartingWithADigit", L"<1a/>"},
    {"UnclosedComment", L"<a><!-- open</a>"},
    {"UnclosedCData", L"<a><![CDATA[x</a>"},
    {"DeclarationAfterTheStart", L"\n<?xml version=\"1.0\"?><a/>"},
    {"DeclarationAfterTheRoot", L"<a/><?xml version=\"1.0\"?>"},
    {"ReferenceInTheDeclaration", L"<?xml version=\"1&#46;0\"?><a/>"},
};

class MalformedText : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedText, IsRefusedWithAnEmptyDocument) {
    // Starts with a document in place, to show that a refused text also drops the one before it. A
    // refused edit, in contrast, leaves the document as it was.
    CMarkup xml(L"<old/>");
    EXPECT_FALSE(xml.SetDoc(GetParam().text));
    EXPECT_EQ(xml.GetDoc(), L"");
    EXPECT_NE(xml.GetError().Find(L"not well-formed: line "), -1)
        << xmltest::Narrow(xml.GetError());
    EXPECT_FALSE(xml.FindElem());
}

INSTANTIATE_TEST_SUITE_P(Markup, MalformedText, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<MalformedCase>& info) {
                             return info.param.name;
                         });

TEST(ParseErrors, PointAtTheLineAndKeepTheParseReasonAfterAFailedStep) {
    CMarkup xml(L"<storage>\r\n<r>\r\n</storage>");
    EXPECT_NE(xml.GetError().Find(L"line 3, column "), -1) << xmltest::Narrow(xml.GetError());
    // Searching the empty document fails as well, and its message must carry both the reason of
    // the parse and the name looked for, so the first cause is not lost.
    EXPECT_FALSE(xml.FindElem(L"storage"));
    EXPECT_NE(xml.GetError().Find(L"not well-formed"), -1);
    EXPECT_NE(xml.GetError().Find(L"<storage>"), -1);
    // A text that parses clears the error kept from the one before.
    EXPECT_TRUE(xml.SetDoc(L"<storage/>"));
    EXPECT_EQ(xml.GetError(), L"");
}

TEST(Fragments, SeveralTopLevelElementsAreReadInOrder) {
    const wchar_t* const text =
        L"<ins-type type=\"1\">1</ins-type>\r\n<ordinate type=\"0\">12.5</ordinate>\r\n<e "
        L"type=\"0\"/>\r\n";
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(text)) << xmltest::Narrow(xml.GetError());
    std::vector<std::wstring> seen;
    // With no step in between, each call goes to the next top-level element and the last one
    // returns false. Each entry is name=data/type, so the first reads "ins-type=1/1".
    while (xml.FindElem()) {
        seen.push_back(
            (xml.GetTagName() + L"=" + xml.GetData() + L"/" + xml.GetAttrib(L"type")).GetString());
    }
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"ins-type=1/1", L"ordinate=12.5/0", L"e=/0"}));
    EXPECT_EQ(xml.GetDoc(), text);
}

TEST(Fragments, TextBesideElementsAndEmptyTextsAreAccepted) {
    CMarkup xml;
    EXPECT_TRUE(xml.SetDoc(L"lead <a/> tail"));
    EXPECT_TRUE(xml.FindElem(L"a"));
    EXPECT_EQ(xml.GetDoc(), L"lead <a/> tail");
    EXPECT_TRUE(xml.SetDoc(L""));
    // A null pointer is accepted just as an empty text is.
    EXPECT_TRUE(xml.SetDoc(nullptr));
    // A declaration alone is accepted, but it is no element, so the search below finds nothing.
    EXPECT_TRUE(xml.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"));
    EXPECT_FALSE(xml.FindElem());
}

TEST(SourceText, GetDocGivesBackWhatSetDocTook) {
    // Holds what writing the tree out anew could lose: blanks around equals signs, single quotes,
    // an empty pair of tags beside a self-closing one, numeric and entity references, CDATA and
    // mixed line ends. The quoted > in the entity value must not end the DOCTYPE.
    const wchar_t* const text =
        L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<?xml-stylesheet type=\"text/xsl\" "
        L"href=\"Ошибки.xslt\" ?>\r\n"
        L"<!DOCTYPE errors [ <!ENTITY e \"x>\"> ]>\r\n<!-- hand --><errors  kind = 'list'>\n  <p "
        L"id=\"1\"></p>\n"
        L"\t<p id='2' />\r\n<d>it&#039;s &e; &lt; 5</d><raw><![CDATA[a < b]]></raw><?pi keep "
        L"?></errors >\r\n\r\n";
    CMarkup xml(text);
    EXPECT_EQ(xml.GetError(), L"");
    EXPECT_EQ(xml.GetDoc(), text);
}

struct DataCase {
    const char* name;
    const wchar_t* element;
    const wchar_t* data;
};

void PrintTo(const DataCase& c, std::ostream* out) { *out << c.name; }

// Text, references and CDATA are joined into one value, and a comment between them is skipped
// without splitting it. Decimal &#039; gives an apostrophe, hexadecimal &#x20; a blank and &#1046;
// the letter Ж. One child element is enough to make the data empty, whatever text stands beside
// it.
const DataCase kData[] = {
    {"PredefinedEntities", L"<d>&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;</d>",
     L"<a> & \"b\" 'c'"},
    {"CharacterReferences", L"<d>it&#039;s&#x20;&#1046;</d>", L"it's Ж"},
    {"CDataAsWritten", L"<d>x<![CDATA[<&>]]>y</d>", L"x<&>y"},
    {"CommentsAreNotData", L"<d>a<!-- c -->b</d>", L"ab"},
    {"LineBreaksKept", L"<d>one\r\ntwo</d>", L"one\r\ntwo"},
    {"NoDataBesideChildElements", L"<d>a<e>b</e></d>", L""},
    {"EmptyElement", L"<d/>", L""},
};

class ElementData : public testing::TestWithParam<DataCase> {};

TEST_P(ElementData, ResolvesReferences) {
    CMarkup xml(GetParam().element);
    ASSERT_TRUE(xml.FindElem(L"d")) << xmltest::Narrow(xml.GetError());
    EXPECT_EQ(xml.GetData(), GetParam().data);
}

INSTANTIATE_TEST_SUITE_P(Markup, ElementData, testing::ValuesIn(kData),
                         [](const testing::TestParamInfo<DataCase>& info) {
                             return info.param.name;
                         });

TEST(Attributes, ValuesResolvedAndNamesByIndex) {
    CMarkup xml(L"<a first='say \"hi\"' second=\"&lt;&amp;&gt;&#10;\" third=\"\"/>");
    ASSERT_TRUE(xml.FindElem(L"a"));
    EXPECT_EQ(xml.GetAttrib(L"first"), L"say \"hi\"");
    // A line feed written as a reference comes back as a real one.
    EXPECT_EQ(xml.GetAttrib(L"second"), L"<&>\n");
    EXPECT_EQ(xml.GetAttrib(L"third"), L"");
    // An absent attribute gives the same empty text as one that is set to nothing, so GetAttrib
    // alone cannot tell them apart.
    EXPECT_EQ(xml.GetAttrib(L"missing"), L"");
    EXPECT_EQ(xml.GetAttribName(0), L"first");
    EXPECT_EQ(xml.GetAttribName(2), L"third");
    // An index past the end or below zero gives an empty name, which lets a loop over the
    // attributes stop at the first empty name.
    EXPECT_EQ(xml.GetAttribName(3), L"");
    EXPECT_EQ(xml.GetAttribName(-1), L"");
}

// An attribute asked for right after its name was read is found as any other: names that begin
// alike, that are longer or shorter than the one just read, that are not ASCII, that are long.
TEST(Attributes, FoundByNameRightAfterAnyNameIsRead) {
    CMarkup xml(
        L"<e ab=\"1\" a=\"2\" abc=\"3\" имя=\"4\" им=\"5\" иmя=\"6\" "
        L"a_name_of_more_than_thirty_two_characters=\"7\" очень_длинное_имя=\"8\"/>");
    ASSERT_TRUE(xml.FindElem(L"e"));
    // The first eight names exist and the other seven must give nothing. Those are near misses:
    // one letter more, one less, or another last letter, as in "characterz" for "characters". The
    // sixth name has a Latin m between Cyrillic letters, so it is not the same as the fourth.
    const std::pair<const wchar_t*, const wchar_t*> byName[] = {
        {L"ab", L"1"},
        {L"a", L"2"},
        {L"abc", L"3"},
        {L"имя", L"4"},
        {L"им", L"5"},
        {L"иmя", L"6"},
        {L"a_name_of_more_than_thirty_two_characters", L"7"},
        {L"очень_длинное_имя", L"8"},
        {L"abcd", L""},
        {L"и", L""},
        {L"имяя", L""},
        {L"", L""},
        {L"a_name_of_more_than_thirty_two_characterz", L""},
        {L"a_name_of_more_than_thirty_two_character", L""},
        {L"очень_длинное_им", L""},
    };
    // Each of the eight attributes takes a turn as the name just read, followed by all fifteen
    // lookups: 120 pairs in all.
    for (int read = 0; read < 8; ++read) {
        for (const auto& [name, value] : byName) {
            // The name is read again before each lookup; read once per round, only the first
            // lookup would come right after it.
            ASSERT_FALSE(xml.GetAttribName(read).IsEmpty());
            EXPECT_EQ(xml.GetAttrib(name), value) << read << " " << CString(name);
        }
    }
}

// Values are read resolved both before the document is first changed and after, and what
// was not changed is written with its references as they came.
TEST(Attributes, ReadResolvedBeforeAndAfterAChangeAndWrittenAsRead) {
    const std::wstring text =
        L"<r a=\"x &amp; &#1046;\" b=\"&lt;&quot;&gt;\">\r\n<d>one &amp; two&#x20;three</d>\r\n"
        L"<e k='&apos;' n=\"2\">Ж &gt; 1</e>\r\n</r>\r\n";
    CMarkup xml(text.c_str());
    const auto readAll = [&xml] {
        std::wstring read;
        // Goes back to the start, so the same walk can be made again after the change.
        xml.ResetPos();
        if (!xml.FindElem(L"r")) return read;
        read += xml.GetAttrib(L"a") + L"|" + xml.GetAttrib(L"b") + L"|";
        xml.IntoElem();
        while (xml.FindElem()) {
            // Attributes are taken by index until the name comes back empty, and each value is
            // then asked for by that name.
            for (int i = 0; !xml.GetAttribName(i).IsEmpty(); ++i)
                read += xml.GetAttrib(xml.GetAttribName(i)) + L"|";
            read += xml.GetData() + L"|";
        }
        return read;
    };
    const std::wstring expected = L"x & Ж|<\">|one & two three|'|2|Ж > 1|";
    EXPECT_EQ(readAll(), expected);
    // The walk ended inside r, past its last child, so f is added there as the last one.
    ASSERT_TRUE(xml.AddElem(L"f"));
    EXPECT_EQ(readAll(), expected + L"|");  // f holds nothing
    // The last six characters are "</r>" and "\r\n"; f goes in before them. The rest must still
    // hold its references, such as &amp; and &#1046;, although they were read resolved.
    EXPECT_EQ(xml.GetDoc(), text.substr(0, text.size() - 6) + L"<f/>\r\n</r>\r\n");
}

TEST(Markup, ContentAndSubDocumentAsWritten) {
    CMarkup xml(
        L"<r>\r\n<view name = "
        L"\"v\">\r\n<instruction><object></object></instruction>\r\n</view>\r\n</r>");
    ASSERT_TRUE(xml.FindElem(L"r") && xml.IntoElem() && xml.FindElem(L"view"));
    // The content runs from tag to tag, so both line ends belong to it, while the sub-document
    // below starts and ends with the element's own tags.
    EXPECT_EQ(xml.GetElemContent(), L"\r\n<instruction><object></object></instruction>\r\n");
    EXPECT_EQ(xml.GetSubDoc(),
              L"<view name = \"v\">\r\n<instruction><object></object></instruction>\r\n</view>");
    ASSERT_TRUE(xml.IntoElem() && xml.FindElem(L"instruction"));
    EXPECT_EQ(xml.GetSubDoc(), L"<instruction><object></object></instruction>");
}

TEST(Markup, SubDocumentSurvivesARoundTrip) {
    const wchar_t* const instruction =
        L"<instruction><var name = \"\" val = \"\" />\n</instruction>";
    CMarkup writer(L"<view/>");
    ASSERT_TRUE(writer.FindElem(L"view") && writer.IntoElem() && writer.InsertSubDoc(instruction));
    // The writer puts line ends around the inserted element. GetSubDoc must not take them in, yet
    // must keep the line feed and the blank before the slash inside it.
    CMarkup reader(writer.GetDoc());
    ASSERT_TRUE(reader.FindElem(L"view") && reader.IntoElem() && reader.FindElem(L"instruction"));
    EXPECT_EQ(reader.GetSubDoc(), instruction);
}

}  // namespace

namespace {

// A count of 2 gives <a a0="0" a1="1"/>. The names all differ, so the refusal of repeated
// attributes does not come into play.
std::wstring ElementWithAttributes(int count) {
    std::wstring text = L"<a";
    for (int i = 0; i < count; ++i)
        text += L" a" + std::to_wstring(i) + L"=\"" + std::to_wstring(i) + L"\"";
    return text + L"/>";
}

// The tree counts an element's attributes in 16 bits: one more is refused, not cut short.
TEST(ParseErrors, AnElementWithMoreAttributesThanTheTreeCountsIsRefused) {
    // 0xFFFF is 65535 attributes, numbered from 0, so the last is a65534 at index 0xFFFE.
    CMarkup most(ElementWithAttributes(0xFFFF).c_str());
    ASSERT_TRUE(most.FindElem(L"a")) << xmltest::Narrow(most.GetError());
    EXPECT_EQ(most.GetAttrib(L"a65534"), L"65534");
    EXPECT_EQ(most.GetAttribName(0xFFFE), L"a65534");
    CMarkup tooMany;
    // 0x10000 is 65536, which 16 bits would wrap to 0, so the text has to be refused before such a
    // count is stored.
    EXPECT_FALSE(tooMany.SetDoc(ElementWithAttributes(0x10000).c_str()));
    EXPECT_NE(tooMany.GetError().Find(L"more than 65535 attributes"), -1)
        << xmltest::Narrow(tooMany.GetError());
}

}  // namespace
