// A plain text is read in one pass by the plain reader; the tree it builds must be the one
// the full reader builds, node for node, with its layout and forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/MarkupOutline.h"
#include "platform/xml/MarkupParser.h"
#include "platform/xml/MarkupTree.h"
#include "platform/xml/PlainMarkupReader.h"

namespace {

using platform::xml::MarkupTree;

// Trees are compared as outline text, so a failed comparison prints both outlines.
std::string Dump(const MarkupTree& tree) { return platform::xml::OutlineOf(tree); }

// Whether the plain reader takes the text, as ParseMarkup hands it over: valid UTF-8 of
// characters XML allows.
bool ReadPlain(std::string text, MarkupTree& tree) {
    // The check runs first and cuts the expression short: a text whose verdict is not Clean never
    // reaches the plain reader, and the result is false with the tree as it was.
    return platform::CheckUtf8Text(text) == platform::Utf8Verdict::Clean &&
           platform::xml::ReadPlainMarkup(text, tree);
}

class PlainRead : public testing::TestWithParam<const char*> {};

// Both trees are compared before and after Materialize, and each time the plain tree must give
// back the input byte for byte: "<r/>\r\n" has to return with its line end.
TEST_P(PlainRead, BuildsTheTreeTheFullReaderBuilds) {
    const std::string text = GetParam();
    MarkupTree plain;
    // Fatal, because a text the plain reader declines leaves no tree worth comparing.
    ASSERT_TRUE(ReadPlain(text, plain)) << "left to the full reader";
    MarkupTree full;
    ASSERT_EQ(platform::xml::ParseMarkupFully(text, full), L"");
    EXPECT_EQ(Dump(plain), Dump(full));
    EXPECT_EQ(plain.MarkupOf(platform::xml::kDocumentNode), text);
    plain.Materialize();
    full.Materialize();
    EXPECT_EQ(Dump(plain), Dump(full));
    EXPECT_EQ(plain.MarkupOf(platform::xml::kDocumentNode), text);
}

// Every text here must be one the plain reader takes. A faulty one, or one with a comment, would
// stop at the first assertion instead of comparing trees.
INSTANTIATE_TEST_SUITE_P(
    Markup, PlainRead,
    testing::Values(
        "<r/>", "<r/>\r\n", "  <r></r>  ",
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<r a=\"1\">\r\n  <b x='2'  y = \"3\"/>\r\n"
        "\t<c>text &amp; more</c>\n<d>  </d><e></e><f >x</f ><g/></r>\n",
        "<?xml version=\"1.0\"?><r/>", "<a/>\r\n<b>t</b>  <c/>  ", "<a><a></a>  </a>",
        "<a><a><b/></a>  </a>\r\n", "<a>\n<b/>\n</a>", "<a><b><c><d>deep</d>\n</c>\n</b>\n</a>",
        "<a v=\"x&gt;y&#65;&#x42;>z\" w='&quot;'/>", "<a\nb=\"1\"\n/>", "<a b=\"1\" >\n</a >",
        "<r>Сеть</r>", "<r n=\"Сеть\">\r\n<s>Участок &lt;1&gt;</s>\r\n</r>\r\n",
        "<r>text<b/>more<c/>  </r>", "<r><b/>  text  </r>", "<r>\r\n  &amp; x\r\n</r>",
        "<?xml version='1.0' encoding='utf-8' standalone='yes'?>\r\n<r/>",
        "<?xml version=\"1.0\" standalone=\"no\" ?>\n<r>\n  <a/>\n  <b>x</b>\n</r>\n",
        "<r a='x\"y' b=\"it's\"/>"),
    [](const testing::TestParamInfo<const char*>& info) {
        // Test names allow only letters, digits and underscores, so the markup cannot serve as
        // one. The index counts from zero: "<r/>" is Text0, and inserting a text renames those
        // after it.
        return "Text" + std::to_string(info.index);
    });

}  // namespace

namespace {

// Documents of random shape, spacing, quoting, references and faults, from a fixed seed.
class RandomMarkup {
public:
    // The engine gives the same numbers for a seed everywhere, but the distribution's mapping is
    // left to the standard library, so the texts may differ between toolchains.
    explicit RandomMarkup(unsigned seed) : m_random(seed) {}

    std::string Document() {
        std::string text =
            Pick({"", "", "<?xml version=\"1.0\"?>", "<?xml version='1.0' ?>\n",
                  "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n", "<?xml encoding=\"utf-8\"?>"});
        // One to three roots, as Below(3) gives 0 to 2.
        const int roots = 1 + Below(3);
        for (int i = 0; i < roots; ++i) text += Pick({"", "", "\r\n", " "}) + Element(0);
        return text + Pick({"", "\r\n", "  ", "x"});
    }

private:
    // Both ends of the distribution are inclusive, hence n - 1; n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Repeating a choice raises its odds: with "" twice among six declarations, a third of the
    // documents have none.
    std::string Pick(std::initializer_list<const char*> choices) {
        return *(choices.begin() + Below(static_cast<int>(choices.size())));
    }

    std::string Blank() { return Pick({" ", " ", " ", "  ", "\n", "\t", "\r\n "}); }

    // Builds one element and, by recursion, its children. Faults are mixed in at low odds, since a
    // single one spoils the whole document.
    std::string Element(int depth) {
        const std::string name = Pick({"a", "a", "b", "ab", "a.b", "_x", "a-1", "у"});
        std::string text = "<" + name;
        const int attributes = Below(4);
        for (int i = 0; i < attributes; ++i) {
            const std::string quote = Below(4) == 0 ? "'" : "\"";
            // "id" fills two of the six places, so an element with several attributes sometimes
            // repeats a name, which must be refused.
            text += Blank() + Pick({"id", "d", "x", "id", "length", "laying"});
            text += Below(6) == 0 ? Blank() + "=" + Blank() : "=";
            // No value holds a raw quote of either kind, so none can end its attribute early. Four
            // of them are faults: "&bad;", "&", "<" and "&#1;".
            text += quote +
                    Pick({"1", "", "a&amp;b", "&lt;&gt;", "&#65;&#x42;", "x>y", "Сеть", "&bad;",
                          "&", "<", "&quot;", "a\tb", "&#1;"}) +
                    quote;
        }
        if (Below(8) == 0) text += Blank();
        if (Below(4) == 0) return text + "/>";
        text += ">";
        // Elements at depth 4 get no children, which ends the recursion at five levels.
        const int children = depth < 4 ? Below(4) : 0;
        for (int i = 0; i < children; ++i) {
            text += Pick({"", "", "\r\n", "  ", "t", "Участок &amp; 1", "]]>", "]]", "&#x41;", "&",
                          "\r\n<!-- c -->", "<![CDATA[x]]>"});
            text += Element(depth + 1);
        }
        text += Pick({"", "", "\r\n", " ", "text", "&gt;"});
        // One end tag in forty is "b" whatever the start tag was; it is a mismatch unless the name
        // is "b" too.
        return text + "</" + (Below(40) == 0 ? "b" : name) + (Below(6) == 0 ? Blank() : "") + ">";
    }

    std::mt19937 m_random;
};

TEST(PlainRead, RandomTextsGiveTheFullReadersTreeOrItsError) {
    RandomMarkup random(20261219);
    int readPlain = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = random.Document();
        SCOPED_TRACE(text);
        MarkupTree parsed;
        const std::wstring error = platform::xml::ParseMarkup(text, parsed);
        MarkupTree full;
        // Errors are compared for every text, refused ones included, before the plain reader's
        // part is looked at.
        EXPECT_EQ(error, platform::xml::ParseMarkupFully(text, full));
        MarkupTree plain;
        if (!ReadPlain(text, plain)) continue;
        ++readPlain;
        // A text the plain reader takes has to be well-formed; taking a faulty one would hide the
        // error the full reader reports.
        ASSERT_EQ(error, L"");
        ASSERT_EQ(Dump(plain), Dump(full));
        ASSERT_EQ(Dump(parsed), Dump(full));
        ASSERT_EQ(plain.MarkupOf(platform::xml::kDocumentNode), text);
    }
    EXPECT_GT(readPlain, 100);  // the generator reaches the plain reader, not only the full one
}

}  // namespace

namespace {

// Large texts, each with what its end holds: the tree (or the error) must be the full
// reader's all the same.
struct LargeText {
    const char* what;
    const char* end;
    // What ReadPlain must return. False beside a true wellFormed marks a text that only the full
    // reader handles.
    bool readPlain;
    bool wellFormed = false;
};

// GoogleTest finds this by argument lookup and shows the label instead of the bytes of the struct.
void PrintTo(const LargeText& c, std::ostream* out) { *out << c.what; }

std::string Large(const char* end) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<r n=\"Сеть\">\r\n";
    // Stops at the first size of 1,572,864 bytes or more, so a reader has passed about 1.5 MiB
    // before it meets the end under test.
    for (int i = 0; text.size() < (3u << 20) / 2; ++i) {
        text += "<pipe id=\"" + std::to_string(i) +
                "\" d=\"57\" material=\"Сталь 20\">\r\n<name>Участок &amp; отвод</name>\r\n"
                "</pipe>\r\n";
    }
    return text + end + "</r>\r\n";
}

class LargeRead : public testing::TestWithParam<LargeText> {};

TEST_P(LargeRead, GivesTheFullReadersTreeOrItsError) {
    const std::string text = Large(GetParam().end);
    MarkupTree parsed;
    const std::wstring error = platform::xml::ParseMarkup(text, parsed);
    MarkupTree full;
    EXPECT_EQ(error, platform::xml::ParseMarkupFully(text, full));
    MarkupTree plain;
    EXPECT_EQ(ReadPlain(text, plain), GetParam().readPlain);
    EXPECT_EQ(error.empty(), GetParam().wellFormed) << error;
    // The comparisons below use the tree from ParseMarkup, so the comment case checks it too,
    // though the plain reader declines that text.
    if (!error.empty()) return;
    EXPECT_EQ(Dump(parsed), Dump(full));
    EXPECT_EQ(parsed.MarkupOf(platform::xml::kDocumentNode), text);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LargeRead,
    testing::Values(LargeText{"plain", "<b x='2'  y = \"3\"/>\r\n<c >t</c >\r\n", true, true},
                    LargeText{"comment", "<!-- c -->\r\n", false, true},
                    LargeText{"repeated attribute", "<b x=\"1\" x=\"2\"/>\r\n", false},
                    LargeText{"unknown reference", "<b>&bad;</b>\r\n", false},
                    LargeText{"mismatched end tag", "<b></c>\r\n", false},
                    LargeText{"bad UTF-8", "<b>\xC3\x28</b>\r\n", false},
                    LargeText{"control character", "<b>\x01</b>\r\n", false}),
    [](const testing::TestParamInfo<LargeText>& info) {
        // Spaces and hyphens are not allowed in test names: "bad UTF-8" becomes bad_UTF8. The
        // results must stay distinct.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

}  // namespace
