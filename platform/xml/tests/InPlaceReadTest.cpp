// A plain text is read by a scan and a parse in place; once its gaps and forms are tied to
// the nodes the tree must be the one the full reader builds, node for node.

#include <gtest/gtest.h>

#include <string>

#include "platform/xml/MarkupParser.h"
#include "platform/xml/MarkupTree.h"

namespace {

using platform::xml::MarkupTree;

// One line holds all that is compared for a node: type, name, value, attributes in their order,
// and the form if the tree has one. A form that just one of the trees holds therefore shows up as
// a difference.
std::string Describe(const MarkupTree& tree, pugi::xml_node node) {
    std::string out = std::to_string(node.type()) + " <" + node.name() + "> [" + node.value() + "]";
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute())
        out += std::string(" ") + attribute.name() + "=" + attribute.value();
    if (const platform::xml::NodeForm* form = tree.FormOf(node))
        out += " form{" + form->start + "|" + form->end + "}";
    return out;
}

// ForEachPair walks two trees side by side, so the document is paired with itself and the second
// node of each pair is ignored.
std::string Dump(const MarkupTree& tree) {
    std::string out;
    platform::xml::ForEachPair(
        tree.document, tree.document,
        [&](pugi::xml_node node, pugi::xml_node) { out += Describe(tree, node) + "\n"; });
    return out;
}

class InPlaceRead : public testing::TestWithParam<const char*> {};

TEST_P(InPlaceRead, BuildsTheTreeTheFullReaderBuilds) {
    const std::string text = GetParam();
    MarkupTree inPlace;
    ASSERT_EQ(platform::xml::ParseMarkup(text, inPlace, false, true), L"");
    // Checked before Materialize: if the text had gone to the full reader instead, the comparison
    // below would set that reader against itself and prove nothing.
    EXPECT_FALSE(inPlace.text.empty()) << "not read in place";
    // Has to run before Dump, which asks the tree for the form of each node.
    inPlace.Materialize();
    MarkupTree full;
    ASSERT_EQ(platform::xml::ParseMarkup(text, full, false, false), L"");
    EXPECT_EQ(Dump(inPlace), Dump(full));
    // Equal nodes are not enough: the markup must also come back character for character, with
    // line ends and the blanks inside tags.
    EXPECT_EQ(inPlace.MarkupOf(inPlace.document), text);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, InPlaceRead,
    testing::Values(
        "<r/>", "<r/>\r\n", "  <r></r>  ",
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<r a=\"1\">\r\n  <b x='2'  y = \"3\"/>\r\n"
        "\t<c>text &amp; more</c>\n<d>  </d><e></e><f >x</f ><g/></r>\n",
        "<?xml version=\"1.0\"?><r/>", "<a/>\r\n<b>t</b>  <c/>  ", "<a><a></a>  </a>",
        "<a><a><b/></a>  </a>\r\n", "<a>\n<b/>\n</a>", "<a><b><c><d>deep</d>\n</c>\n</b>\n</a>",
        "<a v=\"x&gt;y&#65;&#x42;>z\" w='&quot;'/>", "<a\nb=\"1\"\n/>", "<a b=\"1\" >\n</a >",
        "<r>Сеть</r>", "<r n=\"Сеть\">\r\n<s>Участок &lt;1&gt;</s>\r\n</r>\r\n",
        "<r>text<b/>more<c/>  </r>", "<r><b/>  text  </r>"),
    [](const testing::TestParamInfo<const char*>& info) {
        // Test names may hold only letters, digits and underscores, so the index stands in for the
        // markup: "<r/>" becomes Text0.
        return "Text" + std::to_string(info.index);
    });

}  // namespace
