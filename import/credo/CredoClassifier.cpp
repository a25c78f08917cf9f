/*
 * Turns the classifier's XML into a table of codes and uses it to find the code, metric type and
 * description for an object's attributes. The constructor parses the whole text, and a bad entry
 * throws, so a partly filled classifier never comes into being. Classify looks first for the CREDO
 * III attribute and turns to the semantic sets only without it. Either way, a code counts only if
 * FindCode finds it in the table.
 */
#include "import/credo/CredoClassifier.h"

#include "import/credo/ClassifierSource.h"
#include "import/credo/CredoResource.h"
#include "import/credo/CredoSwitch.h"
#include "import/credo/SemanticSets.h"
#include "import/support/Errors.h"
#include "import/support/Messages.h"
#include "import/support/XmlNodes.h"

namespace credo {
namespace {

constexpr wchar_t kFirstEntryPath[] = L"//classifier/code";
constexpr wchar_t kCredoIIICodeAttribute[] = L"Код объекта CREDO-III";

// Only these three names, spelled exactly so, are accepted; any other, "emtVector" included,
// throws.
MetricType MetricTypeNamed(const CString& name) {
    static constexpr struct {
        const wchar_t* name;
        MetricType type;
    } kTypes[] = {{L"emtLine", emtLine}, {L"emtArea", emtArea}, {L"emtPoint", emtPoint}};
    for (const auto& known : kTypes)
        if (name == known.name) return known.type;
    throw Support::CError(IDS_CLASSIFIER_BAD_TYPE, name);
}

}  // namespace

CredoCodeTable ParseCredoClassifier(const std::wstring& text) {
    const MSXML2::IXMLDOMDocumentPtr document = Support::CreateXmlDocument();
    if (document->loadXML(text) != VARIANT_TRUE) throw Support::CError(IDS_CLASSIFIER_NOT_XML);
    MSXML2::IXMLDOMNodePtr node = document->selectSingleNode(kFirstEntryPath);
    if (!node) throw Support::CError(IDS_CLASSIFIER_ELEMENT_MISSING, kFirstEntryPath);
    CredoCodeTable codes;
    // The path finds only the first entry; the others are reached as its siblings, with comments
    // and text between them skipped.
    for (; node; node = node->GetnextSibling()) {
        if (node->GetnodeType() != MSXML2::NODE_ELEMENT) continue;
        const MSXML2::IXMLDOMNamedNodeMapPtr attributes = Support::GetNodeAttributes(node);
        const MetricType type = MetricTypeNamed(Support::GetRequiredAttribute(attributes, L"type"));
        CString description = Support::GetRequiredAttribute(attributes, L"name");
        CString code = Support::GetNodeText(node);
        // Checked first because emplace would drop a repeated code silently and keep the earlier
        // entry.
        if (codes.count(code) != 0) throw Support::CError(IDS_CLASSIFIER_REPEATED_CODE, code);
        codes.emplace(code, CredoCodeInfo{code, type, std::move(description)});
    }
    return codes;
}

CCredoClassifier::CCredoClassifier()
    : CCredoClassifier(LoadClassifierText(Support::MessageModule())) {}

CCredoClassifier::CCredoClassifier(const std::wstring& text)
    : m_codes(ParseCredoClassifier(text)) {}

CCredoClassifier::~CCredoClassifier() = default;

bool CCredoClassifier::FindCode(const CString& code, CredoCodeInfo& info) const {
    const auto found = m_codes.find(code);
    if (found == m_codes.end()) return false;
    info = found->second;
    return true;
}

bool CCredoClassifier::Classify(const TopoAttributes& attributes, CredoCodeInfo& info) {
    // The attribute's presence settles the matter: if the switch is off or the code unknown, the
    // result is false and the semantic sets are not tried.
    if (const auto coded = attributes.find(kCredoIIICodeAttribute); coded != attributes.end())
        return IsCredoIIIAllowed() && FindCode(coded->second, info);
    if (!m_semanticSets) m_semanticSets = std::make_unique<CCredoSemanticSets>();
    const std::optional<SemanticMatch> match = m_semanticSets->MatchSemantics(attributes);
    if (!match || !FindCode(match->code, info)) return false;
    // Clears the caller's copy only; the table keeps its description.
    if (!match->keepDescription) info.description.Empty();
    return true;
}

}  // namespace credo
