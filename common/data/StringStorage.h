#pragma once
// The property storage whose medium is one XML text:
//
//   <storage><r>
//     <s><Name>Pipe 1</Name></s>            strings: element name = property name
//     <d><Length>2.5</Length></d>           doubles
//     <n><Support><r>...</r></Support></n>  nested storages, each in the same layout
//   </r></storage>
//
// Hard pointer ids cannot be carried. Property names become element names,
// so a name that is not a valid XML name makes GetData throw.

#include "common/data/PropertyStorage.h"
#include "platform/base/strings/CString.h"

namespace Serialization {

class CStringStorage : public CBasePropStorage {
public:
    CStringStorage();
    // Parses the text; throws cmnCommonFuncs::CParserError for a text that
    // is not such a document, CSerializeFormatError for a double that does
    // not read, Mishap::CRuntimeError for a group it cannot hold.
    explicit CStringStorage(const CString& text);
    ~CStringStorage() override;

    // The text form; throws Mishap::CRuntimeError when a hard pointer id is
    // held at any depth, cmnCommonFuncs::CParserError when a name is refused.
    CString GetData() const;

    void Flush() override;
};

}  // namespace Serialization
