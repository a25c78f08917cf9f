/*
 * Parses the classifier XML into a vector sorted by code and answers lookups from it by binary
 * search. GetObjectDescription fills the shared g_classifier on first use, and later calls search
 * the kept entries. FindDescription depends on the order ParseClassifier leaves, so entries from
 * elsewhere must be sorted the same way.
 */
#include "import/topoplan/Classifier.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "import/support/DataTexts.h"
#include "import/support/Errors.h"
#include "import/support/XmlNodes.h"
#include "import/topoplan/ClassifierEntries.h"
#include "import/topoplan/TopoplanResource.h"

namespace topoplan {
namespace {

struct Classifier {
    ClassifierEntries entries;
    bool loaded = false;
};

Classifier g_classifier;

}  // namespace

ClassifierEntries ParseClassifier(const std::wstring& text) {
    ClassifierEntries entries;
    const MSXML2::IXMLDOMDocumentPtr document = Support::CreateXmlDocument();
    if (document->loadXML(text) != VARIANT_TRUE) throw Support::CError(IDS_CLASSIFIER_LOAD_ERROR);
    for (MSXML2::IXMLDOMNodePtr node = document->selectSingleNode(L"//classifier/object"); node;
         node = node->GetnextSibling()) {
        // Comments between the objects have no attribute list, and GetNodeAttributes would throw
        // for them, so they are passed over first.
        if (node->GetnodeType() != MSXML2::NODE_ELEMENT) continue;
        const MSXML2::IXMLDOMNamedNodeMapPtr attributes = Support::GetNodeAttributes(node);
        if (attributes->Getlength() == 0) continue;
        CString description = Support::GetRequiredAttribute(attributes, L"description");
        entries.emplace_back(Support::GetRequiredAttribute(attributes, L"code"),
                             std::move(description));
    }
    std::sort(entries.begin(), entries.end(),
              [](const ClassifierEntry& a, const ClassifierEntry& b) { return a.first < b.first; });
    return entries;
}

CString FindDescription(const ClassifierEntries& entries, const CString& code) {
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), code,
        [](const ClassifierEntry& entry, const CString& wanted) { return entry.first < wanted; });
    // lower_bound stops at the first code not less than the wanted one: with codes 10 and 30, a
    // search for 20 lands on 30, and the equality test turns that into an empty text.
    return found != entries.end() && found->first == code ? found->second : CString();
}

CString GetObjectDescription(const CString& code) {
    if (!g_classifier.loaded) {
        g_classifier.entries = ParseClassifier(Support::LoadUtf8Resource(IDR_CLASSIFIER));
        // Set only after the parse has succeeded, so an exception above leaves it false.
        g_classifier.loaded = true;
    }
    return FindDescription(g_classifier.entries, code);
}

}  // namespace topoplan
