/*
 * Writes a scale as one to its inverse, rounded to a whole number.
 */
#include "profile/info/ScaleText.h"

namespace profile_texts {

CString ScaleRatioText(double scale) {
    CString text;
    if (scale > 0.0) text.Format(L"1:%.0f", 1.0 / scale);
    return text;
}

}  // namespace profile_texts
