#include "converters/zulu/hydro/RecordValues.h"

#include <cwchar>
#include <string>

#include "converters/zulu/TextNumbers.h"
#include "converters/zulu/ValueConversions.h"

namespace zuluRunner::hydro {

namespace {

// Where the C library's conversions find a number: after blanks and a sign, a digit, or for a
// real a point and a digit. Infinities and NaNs are no numbers of the exchange.
bool StartsWithNumber(const std::wstring& text, bool real) {
    std::size_t at = 0;
    while (at < text.size() && std::wcschr(L" \t\n\v\f\r", text[at]) != nullptr) ++at;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) ++at;
    if (real && at < text.size() && text[at] == L'.') ++at;
    return at < text.size() && text[at] >= L'0' && text[at] <= L'9';
}

bool ReadInteger(const CString& text, int& value) {
    const std::wstring wide(text.GetString());
    if (!StartsWithNumber(wide, false)) return false;
    value = TextToInt(wide);
    return true;
}

CString RealText(double value) { return double2string(value, 8, 0.0, true, false); }

}  // namespace

CString RecordText(const RecordKey& key, int value) {
    if (key.form == ValueForm::Integer) return int2String(value);
    if (key.form == ValueForm::RealReadAsInteger) return RealText(value);
    TableFault(key.Stem());
}

CString RecordText(const RecordKey& key, double value) {
    if (key.form != ValueForm::Real) TableFault(key.Stem());
    return RealText(value);
}

CString RecordText(const RecordKey& key, const CString& value) {
    if (key.form != ValueForm::Text) TableFault(key.Stem());
    return value;
}

bool ReadRecordText(const RecordKey& key, const CString& text, int& value) {
    if (key.form != ValueForm::Integer && key.form != ValueForm::RealReadAsInteger)
        TableFault(key.Stem());
    return ReadInteger(text, value);
}

bool ReadRecordText(const RecordKey& key, const CString& text, double& value) {
    if (key.form != ValueForm::Real) TableFault(key.Stem());
    const std::wstring wide(CorrectDataStr(text).GetString());
    if (!StartsWithNumber(wide, true)) return false;
    value = TextToDouble(wide);
    return true;
}

bool ReadRecordText(const RecordKey& key, const CString& text, CString& value) {
    if (key.form != ValueForm::Text) TableFault(key.Stem());
    value = text;
    return true;
}

}  // namespace zuluRunner::hydro
