/*
 * Assigns one angle unit to another by way of radians, and holds the symbols and the number
 * formatting and reading that the units share.
 */
#include "common/text/AngleUnits.h"

#include "common/text/FixedText.h"
#include "common/text/ReadReal.h"

namespace kest {

CAngleUnit& CAngleUnit::operator=(const CAngleUnit& other) {
    // Assigning 180 degrees to a radian object stores pi.
    if (this != &other) FromRadians(other.ToRadians());
    return *this;
}

CString CAngleUnit::FormatValue(double value) {
    return CString(cmnCommonFuncs::FormatFixed(value, 2));
}

double CAngleUnit::ReadValue(const wchar_t* text) {
    return text != nullptr ? cmnCommonFuncs::ReadLeadingReal(text) : 0.0;
}

const wchar_t* const CRadian::sSymbol = L"rad";
const wchar_t* const CDegree::sSymbol = L"deg";
const wchar_t* const CTurn::sSymbol = L"tr";
const wchar_t* const CGradian::sSymbol = L"gon";

}  // namespace kest
