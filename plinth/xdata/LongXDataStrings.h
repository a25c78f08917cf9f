#pragma once
// Texts of any length in extended data: the pieces go under an application of their own,
// "KEST_STR_BUFFER" followed by the tag (item 1999 the count, items 2000... the pieces), and
// the caller's list gets a reference string under the tag, which the caller writes itself.

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"
#include "plinth/xdata/AppXdata.h"

namespace utlXData {

// The object is open for write. False when the pieces do not fit the object's extended data
// or the caller's list cannot take the reference string under the tag.
bool StringToXData(AcDbObject* object, ArxDbgAppXdata& list, int tag, const CString& text);
// False, with the text left as it was, when the reference string or any piece is missing.
bool XDataToString(AcDbObject* object, ArxDbgAppXdata& list, int tag, CString& text);

}  // namespace utlXData
