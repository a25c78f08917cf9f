/*
 * Converts handles to text and back through AcString, which does both the formatting and the
 * parsing.
 */
#include "plinth/xdata/HandleText.h"

#include "platform/db/ids/AcString.h"

namespace utlXData {

CString handleToStr(const AcDbHandle& handle) { return AcString(handle).kwszPtr(); }

AcDbHandle strToHandle(const CString& text) {
    return AcString(text.GetString()).asAcDbHandle(AcString::kParseAssert);
}

}  // namespace utlXData
