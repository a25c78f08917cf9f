// The element and attribute helpers of the data holders.

#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

#include "common/data/BaseHolder.h"
#include "common/data/FiniteReal.h"
#include "common/text/NumberText.h"

namespace kest {

namespace {

// Limits only what is written to a file; the in-memory copy keeps every digit a real needs.
constexpr int kRealDecimals = 12;

// LoadTag and LoadAttrib compare with exactly "true", so this spelling is part of the file format.
const wchar_t* BoolText(bool value) { return value ? L"true" : L"false"; }

// A real as isRealNumber accepts it, and also a number as a whole: one point
// at most and some digit, so that "1.2.3" is not read as 1.2.
bool ReadReal(const CString& text, double& value) {
    // Without a point both searches give the same result, so "15" passes; in "1.2.3" they give 1
    // and 3, so it fails. The digit test turns away texts with no digit, such as an empty one.
    // `value` is left alone on failure.
    if (!cmnCommonFuncs::isRealNumber(text) || text.Find(L'.') != text.ReverseFind(L'.') ||
        text.FindOneOf(L"0123456789") < 0) {
        return false;
    }
    value = cmnCommonFuncs::string2double(text);
    return true;
}

// An integer as isNumber accepts it, with some digit and within int.
bool ReadInteger(const CString& text, int& value) {
    // The digit test also guarantees that text[0] below exists.
    if (!cmnCommonFuncs::isNumber(text) || text.FindOneOf(L"0123456789") < 0) return false;
    const bool negative = text[0] == L'-';
    // The digits are summed without their sign in a wider type, and the limit inside the loop
    // stops a long text before the sum can overflow. The limit lies one above INT_MAX because,
    // with a 32-bit int, "-2147483648" must pass; the same digits without the minus are refused
    // after the loop.
    long long number = 0;
    for (int i = negative ? 1 : 0; i < text.GetLength(); ++i) {
        number = number * 10 + (text[i] - L'0');
        if (number > static_cast<long long>(INT_MAX) + 1) return false;
    }
    number = negative ? -number : number;
    if (number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

// ReadRealText branches on the same flag, so the two forms must be changed together.
CString CBaseHolder::RealText(double value) const {
    if (!m_inMemoryCopy)
        return cmnCommonFuncs::double2stringTrim0(value, kRealDecimals, 0.0, true, false);
    // The shortest exact form of a double takes at most 24 characters, so the buffer suffices and
    // the error code is not examined. to_chars writes no terminator, hence the string built from
    // the range.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return CString(std::string(text, end).c_str());
}

bool CBaseHolder::ReadRealText(const CString& text, double& value) const {
    if (!m_inMemoryCopy) return ReadReal(cmnCommonFuncs::CorrectDataStr(text), value);
    // The copy's reals were written by to_chars in plain ASCII, so narrowing each character loses
    // nothing.
    const std::string narrow(text.str().begin(), text.str().end());
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // The whole text must be used up: "1.5x" stops at the x and fails, as does an empty text.
    // from_chars also takes the "inf" and "nan" that to_chars writes.
    return error == std::errc() && end == narrow.data() + narrow.size();
}

// The search runs forward from the current element, so LoadData must ask for tags in the order in
// which they stand in the file.
bool CBaseHolder::LoadTag(CMarkup& document, const CString& name, CString& value) {
    if (!document.FindElem(name)) {
        RegisterMessage(L"Tag not found - " + name);
        return false;
    }
    value = document.GetData();
    // For a file an empty text is a failure, though `value` has been emptied by then; a missing
    // tag leaves it as it was. In the in-memory copy an empty text is real data and must pass.
    if (value.IsEmpty() && !m_inMemoryCopy) {
        RegisterMessage(L"Empty tag - " + name);
        return false;
    }
    return true;
}

// The text is read into a local first, so a missing or empty tag leaves the caller's number alone.
bool CBaseHolder::LoadTag(CMarkup& document, const CString& name, double& value) {
    CString text;
    if (!LoadTag(document, name, text)) return false;
    if (ReadRealText(text, value)) return true;
    // Needed for the message only: ReadRealText corrects a file's text itself.
    text = cmnCommonFuncs::CorrectDataStr(text);
    RegisterMessage(L"Isn't Real Number " + text + L" tag - " + name);
    return false;
}

bool CBaseHolder::LoadTag(CMarkup& document, const CString& name, int& value) {
    CString text;
    if (!LoadTag(document, name, text)) return false;
    text = cmnCommonFuncs::CorrectDataStr(text);
    if (ReadInteger(text, value)) return true;
    RegisterMessage(L"Isn't Number " + text + L" tag - " + name);
    return false;
}

bool CBaseHolder::LoadTag(CMarkup& document, const CString& name, bool& value) {
    CString text;
    if (!LoadTag(document, name, text)) return false;
    // Any other text, "1" for instance, reads as false and still counts as success; only a missing
    // or empty tag fails.
    value = text == L"true";
    return true;
}

// The other SaveTag overloads turn their value into text and end here, so a failed add is logged
// in one place.
bool CBaseHolder::SaveTag(CMarkup& document, const CString& name, const CString& value) {
    if (document.AddElem(name, value)) return true;
    RegisterMessage(L"Tag not add - " + name);
    return false;
}

// Without this overload a string literal would pick the bool one, because the language prefers
// pointer-to-bool over a conversion to a class, and the file would get "true" instead of the text.
bool CBaseHolder::SaveTag(CMarkup& document, const CString& name, const wchar_t* value) {
    return SaveTag(document, name, CString(value));
}

bool CBaseHolder::SaveTag(CMarkup& document, const CString& name, double value) {
    // Refused before AddElem, so no element is left behind. The in-memory copy takes such values,
    // since a load that fails must be able to restore them.
    if (!std::isfinite(value) && !m_inMemoryCopy) {
        RegisterMessage(NonFiniteRealTagMessage(name));
        return false;
    }
    return SaveTag(document, name, RealText(value));
}

bool CBaseHolder::SaveTag(CMarkup& document, const CString& name, int value) {
    return SaveTag(document, name, CString(std::to_wstring(value)));
}

bool CBaseHolder::SaveTag(CMarkup& document, const CString& name, bool value) {
    return SaveTag(document, name, CString(BoolText(value)));
}

bool CBaseHolder::LoadAttrib(CMarkup& document, const CString& name, CString& value) {
    value = document.GetAttrib(name);
    // GetAttrib answers an empty text for a missing attribute and for an empty one, so the two
    // cannot be told apart here and share one message.
    if (!value.IsEmpty() || m_inMemoryCopy) return true;
    RegisterMessage(L"Empty attribute - " + name + L"in tag - " + document.GetTagName());
    return false;
}

bool CBaseHolder::LoadAttrib(CMarkup& document, const CString& name, double& value) {
    CString text;
    if (!LoadAttrib(document, name, text)) return false;
    if (ReadRealText(text, value)) return true;
    text = cmnCommonFuncs::CorrectDataStr(text);
    RegisterMessage(L"Isn't Real Number " + text + L" attribute - " + name + L" tag - " +
                    document.GetTagName());
    return false;
}

bool CBaseHolder::LoadAttrib(CMarkup& document, const CString& name, int& value) {
    CString text;
    if (!LoadAttrib(document, name, text)) return false;
    if (ReadInteger(text, value)) return true;
    RegisterMessage(L"Isn't Number " + text + L" attribute - " + name + L" tag - " +
                    document.GetTagName());
    return false;
}

bool CBaseHolder::LoadAttrib(CMarkup& document, const CString& name, bool& value) {
    CString text;
    if (!LoadAttrib(document, name, text)) return false;
    value = text == L"true";
    return true;
}

bool CBaseHolder::SaveAttrib(CMarkup& document, const CString& name, const CString& value) {
    if (document.SetAttrib(name, value)) return true;
    RegisterMessage(L"Cann't add attribute - " + name + L"in tag - " + document.GetTagName());
    return false;
}

// Keeps literals away from the bool overload, as in SaveTag.
bool CBaseHolder::SaveAttrib(CMarkup& document, const CString& name, const wchar_t* value) {
    return SaveAttrib(document, name, CString(value));
}

bool CBaseHolder::SaveAttrib(CMarkup& document, const CString& name, double value) {
    if (!std::isfinite(value) && !m_inMemoryCopy) {
        RegisterMessage(L"Isn't finite Real Number attribute - " + name + L" tag - " +
                        document.GetTagName());
        return false;
    }
    return SaveAttrib(document, name, RealText(value));
}

bool CBaseHolder::SaveAttrib(CMarkup& document, const CString& name, int value) {
    return SaveAttrib(document, name, CString(std::to_wstring(value)));
}

bool CBaseHolder::SaveAttrib(CMarkup& document, const CString& name, bool value) {
    return SaveAttrib(document, name, CString(BoolText(value)));
}

}  // namespace kest
