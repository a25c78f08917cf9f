/*
 * Loads an XML file and checks its root tag, stopping at the first failure.
 */
#include "bom/tracing/RuleFileRoot.h"

#include "platform/xml/CMarkup.h"

namespace tracing {

bool OpenWithRoot(CMarkup& document, const CString& path, const CString& root) {
    return document.Load(path) && document.FindElem() && document.GetTagName() == root;
}

}  // namespace tracing
