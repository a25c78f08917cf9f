// The checked node steps over the system XML parser, served from the build.

#include <gtest/gtest.h>

#include <string>

#include "import/support/Errors.h"
#include "import/support/XmlNodes.h"
#include "platform/testing/ComServerRegistration.h"

namespace {

class XmlNodesTest : public ::testing::Test {
protected:
    // Registers the built parser before a test body runs; CreateXmlDocument needs the class
    // registered, as the last test shows.
    XmlNodesTest() { m_registry.RegisterBuilt(MSXML2::CLSID_DOMDocument, "MsXmlDom.so"); }

    // Parses into m_document and returns the document's first child, which is the root element
    // because the texts used here have no prolog. The check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    MSXML2::IXMLDOMNodePtr Root(const std::wstring& text) {
        m_document = Support::CreateXmlDocument();
        EXPECT_EQ(m_document->loadXML(text), VARIANT_TRUE);
        return m_document->GetfirstChild();
    }

    // Runs the work and returns the text of the Error it throws. An exception of another type is
    // not caught here and fails the test, so the template argument checks the class as well as the
    // text.
    template <class Error, class Work>
    static std::wstring Raised(Work work) {
        try {
            work();
        } catch (const Error& error) {
            return error.GetText().GetString();
        }
        return L"(nothing raised)";
    }

    kest::testing::ComServerRegistry m_registry;
    MSXML2::IXMLDOMDocumentPtr m_document;
};

TEST_F(XmlNodesTest, ARequiredAttributeMustBeThereAndHoldText) {
    const auto attributes =
        Support::GetNodeAttributes(Root(L"<o description=\" Опора \" code=\"   \"/>"));
    EXPECT_EQ(std::wstring(Support::GetRequiredAttribute(attributes, L"description")), L"Опора");
    EXPECT_EQ(Raised<Support::CXMLDOMAttributeError>(
                  [&] { Support::GetRequiredAttribute(attributes, L"std_code"); }),
              L"XML элемент не содержит атрибут с названием \"std_code\".");
    // The attribute is there but holds only blanks, so the error is the node's, quoting its
    // source, and not the attribute error raised for a missing name.
    EXPECT_EQ(Raised<Support::CXMLDOMNodeError>(
                  [&] { Support::GetRequiredAttribute(attributes, L"code"); }),
              L"XML элемент не содержит текстового значения. Описание элемента: \"code=\"   "
              L"\"\".");
}

TEST_F(XmlNodesTest, AnOptionalAttributeMissingOrBlankLeavesTheTextAlone) {
    const auto attributes = Support::GetNodeAttributes(Root(L"<p x=\"1.5\" z=\" \t\"/>"));
    // The starting value makes visible that a false result leaves the output untouched.
    CString text = L"kept";
    EXPECT_FALSE(Support::GetOptionalAttribute(attributes, L"y", text));
    EXPECT_FALSE(Support::GetOptionalAttribute(attributes, L"z", text));
    EXPECT_EQ(std::wstring(text), L"kept");
    EXPECT_TRUE(Support::GetOptionalAttribute(attributes, L"x", text));
    EXPECT_EQ(std::wstring(text), L"1.5");
}

TEST_F(XmlNodesTest, NodesWithoutAttributeListsRaise104WithTheirSource) {
    // The first child of "c" is a comment and its next sibling is plain text; neither kind of node
    // has an attribute list. For the text node only the error's class is checked, not its wording.
    const auto comment = Root(L"<c><!-- примечание -->text</c>")->GetfirstChild();
    EXPECT_EQ(Raised<Support::CXMLDOMAttributeError>([&] { Support::GetNodeAttributes(comment); }),
              L"Тип элемента XML не поддерживает определение атрибутов. Описание элемента: "
              L"\"<!-- примечание -->\".");
    EXPECT_NE(Raised<Support::CXMLDOMAttributeError>(
                  [&] { Support::GetNodeAttributes(comment->GetnextSibling()); }),
              L"(nothing raised)");
}

// A plain TEST and not TEST_F, because the fixture would register the parser whose absence is
// wanted here.
TEST(XmlDocumentCreationTest, AParserNotRegisteredIsACOMError) {
    const kest::testing::ComServerRegistry emptyRegistry;
    try {
        Support::CreateXmlDocument();
        FAIL() << "a document without its server";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), REGDB_E_CLASSNOTREG);
    }
}

}  // namespace
