#pragma once
// The CREDO classifier: each code's metric type and description, read anew for each export
// run from "CredoClassifier.xml" beside the importer or, without that file, from the table
// built into the importer. It also recognises a whole block by its attributes.

#include <map>
#include <memory>
#include <string>

#include "import/contract/TopoObject.h"
#include "platform/base/strings/CString.h"

namespace credo {

struct CredoCodeInfo {
    CString code;
    MetricType metricType = emtUnknown;
    CString description;
};

// Keys compare by code unit: no case folding, no trimming.
using CredoCodeTable = std::map<CString, CredoCodeInfo>;

class CCredoSemanticSets;

class CCredoClassifier {
public:
    // The table beside the importer's module, else the built-in one.
    CCredoClassifier();
    // The table of a classifier text.
    explicit CCredoClassifier(const std::wstring& text);
    ~CCredoClassifier();
    CCredoClassifier(const CCredoClassifier&) = delete;
    CCredoClassifier& operator=(const CCredoClassifier&) = delete;

    // False, with `info` unchanged, for a code the table lacks.
    bool FindCode(const CString& code, CredoCodeInfo& info) const;
    // The entry a block's attributes stand for: its CREDO III code attribute while that is
    // allowed, else a built-in semantic set.
    bool Classify(const TopoAttributes& attributes, CredoCodeInfo& info);
    const CredoCodeTable& Codes() const { return m_codes; }

private:
    CredoCodeTable m_codes;
    std::unique_ptr<CCredoSemanticSets> m_semanticSets;
};

// The entries of a classifier text; a text that is no document, lacks entries or holds a
// malformed one throws the error that names what is wrong.
CredoCodeTable ParseCredoClassifier(const std::wstring& text);

}  // namespace credo
