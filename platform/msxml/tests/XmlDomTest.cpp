// The parser served through its class: what a load refuses, how nodes are reached and what
// they say of themselves, and how the wrappers raise failures.

#include <gtest/gtest.h>

#include <string>

#include "platform/msxml/XmlDom.h"
#include "platform/msxml/XmlDomServer.h"
#include "platform/testing/ComServerRegistration.h"

namespace {

using namespace MSXML2;

// Gives each test a registry that names the built library and a fresh document made through it.
// The document is declared after the registry and is therefore released first.
class XmlDomTest : public ::testing::Test {
protected:
    XmlDomTest() {
        m_registry.RegisterBuilt(CLSID_DOMDocument, "MsXmlDom.so");
        EXPECT_EQ(m_document.CreateInstance(CLSID_DOMDocument), S_OK);
    }

    // Returns the fixture's one document, so a second Load replaces the content behind every
    // pointer returned earlier.
    IXMLDOMDocumentPtr Load(const std::wstring& text) {
        EXPECT_EQ(m_document->loadXML(text), VARIANT_TRUE) << text;
        return m_document;
    }

    kest::testing::ComServerRegistry m_registry;
    IXMLDOMDocumentPtr m_document;
};

struct Refused {
    const char* what;
    std::wstring text;
};

class XmlDomRefusalTest : public XmlDomTest, public ::testing::WithParamInterface<Refused> {};

// A good document is loaded first, so the checks show that a refused load clears the old content
// and does not merely leave a new document empty.
TEST_P(XmlDomRefusalTest, LoadFailsAndLeavesAnEmptyDocument) {
    Load(L"<kept/>");
    EXPECT_EQ(m_document->loadXML(GetParam().text), VARIANT_FALSE);
    EXPECT_FALSE(m_document->GetfirstChild());
    EXPECT_FALSE(m_document->selectSingleNode(L"//kept"));
}

INSTANTIATE_TEST_SUITE_P(Texts, XmlDomRefusalTest,
                         ::testing::Values(Refused{"repeated attribute", L"<a x=\"1\" x=\"2\"/>"},
                                           Refused{"byte order mark", L"\xFEFF<a/>"},
                                           Refused{"empty", L""}, Refused{"two roots", L"<a/><b/>"},
                                           Refused{"text beside", L"<a/>text"},
                                           Refused{"unclosed", L"<a><b></a>"},
                                           Refused{"undeclared entity", L"<a>&nbsp;</a>"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "two
                             // roots" becomes "two_roots".
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(XmlDomTest, BlankTextsAreDroppedAndCommentsKept) {
    Load(L"<?xml version=\"1.0\"?>\n<a>\n  <!-- note -->\n  <b>t &amp; u</b>\n  <c/>\n</a>");
    IXMLDOMNodePtr declaration = m_document->GetfirstChild();
    EXPECT_EQ(declaration->GetnodeType(), NODE_PROCESSING_INSTRUCTION);
    // The line break between the declaration and <a> was dropped, so the root is the very next
    // sibling.
    IXMLDOMNodePtr root = declaration->GetnextSibling();
    ASSERT_EQ(root->GetnodeType(), NODE_ELEMENT);
    IXMLDOMNodePtr comment = root->GetfirstChild();
    EXPECT_EQ(comment->GetnodeType(), NODE_COMMENT);
    EXPECT_EQ(comment->Getxml(), L"<!-- note -->");
    IXMLDOMNodePtr b = comment->GetnextSibling();
    EXPECT_EQ(b->Getxml(), L"<b>t &amp; u</b>");
    EXPECT_EQ(b->Gettext(), L"t & u");
    EXPECT_EQ(b->GetnextSibling()->Getxml(), L"<c/>");
    // Only blank text follows <c/>, so the sibling chain ends there.
    EXPECT_FALSE(b->GetnextSibling()->GetnextSibling());
    // The markup is compared because each call hands out a new object and the pointers would
    // differ.
    EXPECT_EQ(b->GetparentNode()->Getxml(), root->Getxml());
    EXPECT_EQ(root->GetparentNode()->GetnodeType(), NODE_DOCUMENT);
    // The comment adds nothing and <c/> is empty, which leaves the text of <b> alone.
    EXPECT_EQ(root->Gettext(), L"t & u");
}

TEST_F(XmlDomTest, OnlyElementsHaveAttributeLists) {
    Load(L"<a x=\"1 &lt; 2\" y=\"\"><!--c-->text</a>");
    IXMLDOMNodePtr root = m_document->GetfirstChild();
    IXMLDOMNamedNodeMapPtr attributes = root->Getattributes();
    ASSERT_TRUE(attributes);
    // An attribute with an empty value, like y here, still counts.
    EXPECT_EQ(attributes->Getlength(), 2);
    IXMLDOMNodePtr x = attributes->getNamedItem(L"x");
    EXPECT_EQ(x->GetnodeType(), NODE_ATTRIBUTE);
    EXPECT_EQ(x->Gettext(), L"1 < 2");
    EXPECT_EQ(x->Getxml(), L"x=\"1 &lt; 2\"");
    // Names are case-sensitive: x exists, X does not.
    EXPECT_FALSE(attributes->getNamedItem(L"X"));
    // The first child is the comment and its sibling the text; neither can carry attributes, and
    // nor can the document.
    EXPECT_FALSE(root->GetfirstChild()->Getattributes());
    EXPECT_FALSE(root->GetfirstChild()->GetnextSibling()->Getattributes());
    EXPECT_FALSE(m_document->Getattributes());
}

TEST_F(XmlDomTest, APathSelectsTheFirstMatchInDocumentOrder) {
    Load(L"<c><o n=\"1\"/><g><o n=\"2\"/></g><o n=\"3\"/></c>");
    IXMLDOMNodePtr first = m_document->selectSingleNode(L"//c/o");
    // The path matches the elements numbered 1 and 3, since number 2 is a child of <g>; the
    // earlier one is returned.
    EXPECT_EQ(first->Getxml(), L"<o n=\"1\"/>");
    EXPECT_EQ(first->GetnextSibling()->GetnextSibling()->Getxml(), L"<o n=\"3\"/>");
    // A path may end at an attribute, and the result is then an attribute node whose text is its
    // value.
    EXPECT_EQ(m_document->selectSingleNode(L"//g/o/@n")->Gettext(), L"2");
    EXPECT_FALSE(m_document->selectSingleNode(L"//missing"));
}

TEST_F(XmlDomTest, WrappersRaiseWhatTheParserRefuses) {
    Load(L"<a/>");
    try {
        // The predicate is never closed. The server answers E_INVALIDARG and the wrapper turns
        // that into the exception, whereas a valid path without a match gives a null pointer.
        m_document->selectSingleNode(L"//[");
        FAIL() << "a broken path was taken";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_INVALIDARG);
    }
    // The smart pointer itself raises E_POINTER when it is used while null, before the wrapper is
    // entered.
    const IXMLDOMNodePtr none;
    try {
        none->GetnodeType();
        FAIL() << "a call through a null pointer went through";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_POINTER);
    }
}

TEST_F(XmlDomTest, NodesOutliveTheirDocumentAndItsNextLoad) {
    Load(L"<a><b>kept</b></a>");
    IXMLDOMNodePtr b = m_document->selectSingleNode(L"//b");
    Load(L"<other/>");
    // By now the second load has replaced the document's tree and the fixture lets go of the
    // document too. What keeps the first tree alive is the share held by b, and its parent can
    // still be reached through it.
    m_document = nullptr;
    EXPECT_EQ(b->Gettext(), L"kept");
    EXPECT_EQ(b->GetparentNode()->Getxml(), L"<a><b>kept</b></a>");
}

// Uses no fixture, so nothing has registered the class and creating it must fail.
TEST(XmlDomRegistrationTest, AnUnregisteredClassIsNotCreated) {
    const kest::testing::ComServerRegistry emptyRegistry;
    IXMLDOMDocumentPtr document;
    EXPECT_EQ(document.CreateInstance(CLSID_DOMDocument), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(document);
}

}  // namespace

namespace {

// Creation succeeds only if the built library lies in the same folder as the test program, because
// that is the path registered.
TEST(XmlDomServerTest, ASessionNamesTheParserBesideTheProgramWhenNoneIsRegistered) {
    const kest::testing::ComServerRegistry emptyRegistry;
    ASSERT_TRUE(platform::msxml::EnsureXmlDomServer());
    MSXML2::IXMLDOMDocumentPtr document;
    EXPECT_EQ(document.CreateInstance(MSXML2::CLSID_DOMDocument), S_OK);
}

TEST(XmlDomServerTest, AServerAlreadyRegisteredIsKept) {
    const kest::testing::ComServerRegistry registry;
    // The path names no existing library. The load error below therefore shows that the entry was
    // left alone; had it been replaced by the library beside the program, creation would succeed
    // as in the test above.
    registry.Register(MSXML2::CLSID_DOMDocument, L"/nowhere/MsXmlDom.so");
    ASSERT_TRUE(platform::msxml::EnsureXmlDomServer());
    MSXML2::IXMLDOMDocumentPtr document;
    EXPECT_EQ(document.CreateInstance(MSXML2::CLSID_DOMDocument), CO_E_DLLNOTFOUND);
}

}  // namespace
