// The parser's component library: the document class and its factory. A load refuses what
// the product's XML reader refuses (platform/xml), a text that begins with a byte-order
// mark, and anything but one root element; blank texts are dropped and comments kept.

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/com/ClassFactory.h"
#include "platform/msxml/server/DomNodes.h"
#include "platform/xml/MarkupParser.h"

namespace platform::msxml {
namespace {

using MSXML2::IXMLDOMDocument;
using MSXML2::IXMLDOMNode;

// Parsed as the parser keeps a document; null when the text is not one well-formed document.
SharedTree Parse(std::wstring_view text) {
    if (!text.empty() && text.front() == L'\xFEFF') return nullptr;
    std::string utf8 = WideToUtf8(text);
    xml::MarkupTree checked;
    // The checked tree keeps what lies beside the root, which the parse of the document drops.
    if (!xml::ParseMarkup(utf8, checked).empty() || !xml::RootProblem(checked).empty())
        return nullptr;
    auto tree = std::make_shared<pugi::xml_document>();
    constexpr unsigned kOptions =
        pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration;
    if (!tree->load_buffer(utf8.data(), utf8.size(), kOptions, pugi::encoding_utf8)) return nullptr;
    return tree;
}

class Document final : public NodeObject<IXMLDOMDocument> {
public:
    Document() { Replace(std::make_shared<pugi::xml_document>()); }

    HRESULT QueryInterface(REFIID iid, void** object) override {
        return AnswerQuery<IXMLDOMDocument>(this, iid, object,
                                            {__uuidof(IXMLDOMNode), __uuidof(IXMLDOMDocument)});
    }

    HRESULT loadXML(BSTR text, VARIANT_BOOL* loaded) override {
        if (loaded == nullptr) return E_POINTER;
        SharedTree tree =
            Parse(std::wstring_view(text != nullptr ? text : L"", SysStringLen(text)));
        *loaded = tree ? VARIANT_TRUE : VARIANT_FALSE;
        Replace(tree ? std::move(tree) : std::make_shared<pugi::xml_document>());
        return *loaded ? S_OK : S_FALSE;
    }

private:
    void Replace(SharedTree tree) {
        m_at.node = *tree;
        m_at.tree = std::move(tree);
    }
    const NodeAt& Place() const override { return m_at; }

    NodeAt m_at;
};

using Factory = com::ClassFactory<Document, Counted<IClassFactory>>;

}  // namespace
}  // namespace platform::msxml

extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid,
                                                                            REFIID iid,
                                                                            void** object) {
    return platform::com::GetClassObject<platform::msxml::Factory>(MSXML2::CLSID_DOMDocument, clsid,
                                                                   iid, object);
}
