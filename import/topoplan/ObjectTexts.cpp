/*
 * Parses the XML texts of an object's metric and semantics into points, a code and named
 * attributes. Both readers load the text through LoadText, select a first node by path and walk
 * its following siblings, so the order in the text is the order of reading. Anything that does not
 * fit the expected form raises an error that quotes the offending text or node. ReadSemantics ends
 * by asking the classifier for the code's description.
 */
#include "import/topoplan/ObjectTexts.h"

#include <cwchar>

#include "import/support/Errors.h"
#include "import/support/XmlNodes.h"
#include "import/topoplan/Classifier.h"
#include "import/topoplan/TopoplanResource.h"

namespace topoplan {
namespace {

// `refusal` is the message raised when the text does not parse, with the text itself as its
// argument.
MSXML2::IXMLDOMDocumentPtr LoadText(const CString& xml, UINT refusal) {
    MSXML2::IXMLDOMDocumentPtr document = Support::CreateXmlDocument();
    if (document->loadXML(xml.GetString()) != VARIANT_TRUE) throw Support::CError(refusal, xml);
    return document;
}

}  // namespace

void ReadMetricPoints(const CString& xml, TopoPoints& points) {
    const MSXML2::IXMLDOMDocumentPtr document = LoadText(xml, IDS_METRIC_LOAD_ERROR);
    MSXML2::IXMLDOMNodePtr first;
    // A direction is looked for first, because it decides where the walk starts. With one, the
    // walk covers all children of its parent, the direction element included, and each is read as
    // a point.
    if (const MSXML2::IXMLDOMNodePtr direction = document->selectSingleNode(L"//direction")) {
        const MSXML2::IXMLDOMNodePtr holder = direction->GetparentNode();
        if (!holder) throw Support::CError(IDS_UNSUPPORTED_FORMAT, xml);
        first = holder->GetfirstChild();
    } else {
        first = document->selectSingleNode(L"//point");
        if (!first) throw Support::CError(IDS_NO_METRIC_DESCRIPTION, xml);
    }
    // Cleared only after the checks above, so a refused text leaves the caller's points as they
    // were; an error in ReadPoint below leaves those read before it.
    points.clear();
    for (MSXML2::IXMLDOMNodePtr node = first; node; node = node->GetnextSibling())
        points.push_back(ReadPoint(node));
}

AcGePoint3d ReadPoint(const MSXML2::IXMLDOMNodePtr& element) {
    const MSXML2::IXMLDOMNamedNodeMapPtr attributes = Support::GetNodeAttributes(element);
    // The attributes are counted, not matched by name: an element with x="3" and two unrelated
    // attributes passes and gives (3, 0, 0).
    if (attributes->Getlength() < 3)
        throw Support::CError(IDS_POINT_COORDINATES_MISSING, Support::GetNodeXml(element));
    double coordinates[3] = {0.0, 0.0, 0.0};
    const wchar_t* const names[3] = {L"x", L"y", L"z"};
    for (int i = 0; i < 3; ++i) {
        CString text;
        if (Support::GetOptionalAttribute(attributes, names[i], text))
            coordinates[i] = ParseDouble(text);
    }
    return AcGePoint3d(coordinates[0], coordinates[1], coordinates[2]);
}

double ParseDouble(const CString& text) {
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    const double value = std::wcstod(begin, &end);
    // wcstod stops at the first character it cannot use: for "12abc" `end` is 2 characters in
    // while the length is 5, so the text is refused. An empty text needs its own test, since there
    // `end` equals `begin` and the lengths agree.
    if (text.IsEmpty() || end != begin + text.GetLength())
        throw Support::CError(IDS_NOT_A_NUMBER, text);
    return value;
}

void ReadSemantics(const CString& xml, CString& code, TopoAttributes& attributes) {
    const MSXML2::IXMLDOMDocumentPtr document = LoadText(xml, IDS_SEMANTICS_LOAD_ERROR);
    const MSXML2::IXMLDOMNodePtr first = document->GetfirstChild();
    if (!first) throw Support::CError(IDS_NO_SEMANTICS_DESCRIPTION, xml);
    // Without a code in the text the caller's value stays, and the description below is looked up
    // for that value.
    Support::GetOptionalAttribute(Support::GetNodeAttributes(first), L"code", code);
    attributes.clear();
    // Both calls fill the same map, so a name found in "main" and again in "variable" counts as
    // repeated.
    ReadSemanticAttributes(document, L"//main/attribute", attributes);
    ReadSemanticAttributes(document, L"//variable/attribute", attributes);
    const CString description = GetObjectDescription(code);
    // emplace does not overwrite, so a description read from the object itself wins over the
    // classifier's.
    if (!description.IsEmpty()) attributes.emplace(kDescriptionAttribute, description);
}

void ReadSemanticAttributes(const MSXML2::IXMLDOMDocumentPtr& document, const wchar_t* path,
                            TopoAttributes& attributes) {
    for (MSXML2::IXMLDOMNodePtr node = document->selectSingleNode(path); node;
         node = node->GetnextSibling()) {
        const MSXML2::IXMLDOMNamedNodeMapPtr list = Support::GetNodeAttributes(node);
        // Fewer than two attributes cannot hold both a name and a value.
        if (list->Getlength() < 2)
            throw Support::CError(IDS_UNSUPPORTED_SEMANTIC_PROPERTY, Support::GetNodeXml(node));
        CString name;
        // An element without a name is passed over before its value is demanded, so it may lack
        // one.
        if (!Support::GetOptionalAttribute(list, L"name", name)) continue;
        const CString value = Support::GetRequiredAttribute(list, L"value");
        if (!attributes.emplace(name, value).second)
            throw Support::CError(IDS_REPEATED_SEMANTIC_PROPERTY, Support::GetNodeXml(node));
    }
}

}  // namespace topoplan
