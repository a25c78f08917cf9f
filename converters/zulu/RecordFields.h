#pragma once
// One field of an object as the text of its exchange-record key, and read back from that text,
// by the rules every kind shares.

#include "platform/base/strings/CString.h"

namespace zuluRunner {

// Eight decimals at most, trailing zeros dropped but one, a decimal comma: "12,5", "30,0".
CString RecordRealText(double value);

CString RecordText(int value);
CString RecordText(double value);
CString RecordText(const CString& value);

// By RecordInteger and RecordReal: a text that holds no number leaves the field alone and gives
// false. A text is taken as it is.
bool FromRecordText(const CString& text, int& value);
bool FromRecordText(const CString& text, double& value);
bool FromRecordText(const CString& text, CString& value);

}  // namespace zuluRunner
