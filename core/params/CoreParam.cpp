#include "core/params/CoreParam.h"

#include <climits>
#include <cwchar>

#include "common/text/NumberText.h"
#include "common/text/TruncateToInt.h"
#include "core/params/AttProperties.h"
#include "plinth/database/PolylineQueries.h"
#include "plinth/interact/PointForms.h"

namespace {

// The leading integer as the C library reads it (white space, sign, digits), held to the
// 32 bits of the integer view.
int LeadingInt(const CString& text) {
    const long long value = std::wcstoll(text.GetString(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

CString Formatted(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

void CoreParam::SetValue(const CString& value) {
    m_type = eStr;
    m_str = value;
    m_int = LeadingInt(value);
    m_dbl = cmnCommonFuncs::string2double(value);
}

void CoreParam::SetValue(int value) {
    m_type = eInt;
    m_str.Format(L"%d", value);
    m_int = value;
    m_dbl = value;
}

void CoreParam::SetValue(double value) {
    m_type = eDbl;
    m_str = Formatted(L"%.10f", value);
    m_int = cmnMathDefs::TruncateToInt(value);
    m_dbl = value;
}

void CoreParam::SetValue(const AcGePoint2d& value) {
    m_type = ePoint2d;
    m_point = cmnAcadDB::As3d(value);
}

void CoreParam::SetValue(const AcGePoint3d& value) {
    m_type = ePoint3d;
    m_point = value;
}

CoreParam& CoreParam::operator=(const CString& value) {
    SetValue(value);
    return *this;
}

CoreParam& CoreParam::operator=(const wchar_t* value) {
    SetValue(CString(value));
    return *this;
}

CoreParam& CoreParam::operator=(int value) {
    SetValue(value);
    return *this;
}

CoreParam& CoreParam::operator=(double value) {
    SetValue(value);
    return *this;
}

AcGePoint2d CoreParam::GetPoint2d() const { return cmnAcadDB::As2d(m_point); }

CString CoreParam::ToString() const {
    CString text;
    switch (m_type) {
        case eDbl:
            return Formatted(L"%.14f", m_dbl);
        case eInt:
            text.Format(L"%d", m_int);
            return text;
        case eStr:
            return m_str;
        case ePoint2d:
            text.Format(L"%.14f, %.14f", m_point.x, m_point.y);
            return text;
        case ePoint3d:
            text.Format(L"%.14f %.14f %.14f", m_point.x, m_point.y, m_point.z);
            return text;
    }
    return L"Undef type!";
}

AttProperties& CoreParam::GetAttParam() {
    if (m_attParam == nullptr) m_attParam = std::make_shared<AttProperties>();
    return *m_attParam;
}

const AttProperties& CoreParam::GetAttParam() const {
    static const AttProperties empty;
    return m_attParam != nullptr ? *m_attParam : empty;
}

void CoreParam::SetAttParam(const AttProperties& placement) {
    m_attParam = std::make_shared<AttProperties>(placement);
}
