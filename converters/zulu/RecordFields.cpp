#include "converters/zulu/RecordFields.h"

#include "converters/zulu/RecordNumbers.h"
#include "converters/zulu/ValueConversions.h"

namespace zuluRunner {

CString RecordRealText(double value) { return double2string(value, 8, 0.0, true, false); }

CString RecordText(int value) { return int2String(value); }
CString RecordText(double value) { return RecordRealText(value); }
CString RecordText(const CString& value) { return value; }

bool FromRecordText(const CString& text, int& value) {
    const auto number = RecordInteger(text);
    if (number) value = *number;
    return number.has_value();
}

bool FromRecordText(const CString& text, double& value) {
    const auto number = RecordReal(text);
    if (number) value = *number;
    return number.has_value();
}

bool FromRecordText(const CString& text, CString& value) {
    value = text;
    return true;
}

}  // namespace zuluRunner
