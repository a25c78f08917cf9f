#pragma once
// The error of a failed step through an XML document: it carries the
// document's own description of what went wrong.

#include "errors/Mishap.h"
#include "platform/xml/CMarkup.h"

namespace cmnCommonFuncs {

class CParserError : public Mishap::CRuntimeError {
public:
    // The message is the document's error description at this moment.
    explicit CParserError(const CMarkup& document);
};

}  // namespace cmnCommonFuncs
