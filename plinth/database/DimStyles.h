#pragma once
// Dimension styles brought into the current drawing from a drawing file that holds them.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

namespace cmnAcadDB {

// Copies the style of the file into the current document's drawing, replacing a style of
// the same name; false when the file cannot be read, lacks the style or the copy fails.
bool CopyDimStyle(const CString& fileName, const CString& styleName);
// The style of the working drawing, copied in from the file when missing; false when it
// is not there afterwards, and at once, the file unread and nothing printed, for an empty name.
bool GetDimStyle(AcDbObjectId& id, const CString& fileName, const CString& styleName);

}  // namespace cmnAcadDB
