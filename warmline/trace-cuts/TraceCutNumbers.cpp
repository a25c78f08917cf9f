/*
 * A number text is read into a double and printed again, so digits past the second decimal are
 * lost on normalising.
 */
#include "warmline/trace-cuts/TraceCutNumbers.h"

#include "common/text/NumberText.h"

namespace wl {

CString ShortNumber(double value) {
    return cmnCommonFuncs::double2stringTrim0(value, 2, 0.0, false, false);
}

CString NormaliseNumberText(const CString& text) {
    return IsNumberText(text) ? ShortNumber(ReadReal(text)) : text;
}

double ReadReal(const CString& text) { return cmnCommonFuncs::string2double(text); }

}  // namespace wl
