#pragma once
// The bytes of a PXF file, record by record: each pair a line of code, one space and value
// ending in CR LF, each record followed by one more CR LF, all in Windows-1251 (a character
// the code page lacks becomes '?'). No byte-order mark, header or trailer.

#include <string>

#include "converters/pxf/BaseObject.h"

namespace pxf {

class FileText {
public:
    // False, adding nothing, when a code or value holds a CR or LF: the reader would take
    // the rest for a line of its own.
    bool Add(const Record& record);

    // Everything added so far; the text is left empty.
    std::string TakeBytes();

private:
    void Encode();

    std::wstring m_pending;  // lines not yet encoded
    std::string m_bytes;
};

}  // namespace pxf
