#pragma once
// Reading the texts the object enabler renders of a Topoplan object: its metric (points)
// and its semantics (classifier code and named properties).

#include "import/contract/TopoObject.h"
#include "platform/base/strings/CString.h"
#include "platform/msxml/XmlDom.h"

namespace topoplan {

// Replaces `points` by the point elements of one contour: the children of the element that
// holds a "direction" (a vector), else the first "point" and its following siblings.
void ReadMetricPoints(const CString& xml, TopoPoints& points);
// An element with at least three attributes; x, y and z that are missing or blank stay 0.
AcGePoint3d ReadPoint(const MSXML2::IXMLDOMNodePtr& element);
// The whole text must be a number under the process's numeric conventions.
double ParseDouble(const CString& text);

// The code of the first node and the "attribute" elements of "main" and "variable"; the
// classifier's description of the code is added unless the object names one itself.
void ReadSemantics(const CString& xml, CString& code, TopoAttributes& attributes);
// Adds the element the path selects and its following siblings; a repeated name throws.
void ReadSemanticAttributes(const MSXML2::IXMLDOMDocumentPtr& document, const wchar_t* path,
                            TopoAttributes& attributes);

}  // namespace topoplan
