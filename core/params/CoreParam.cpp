#include "core/params/CoreParam.h"

#include <string>
#include <utility>

#include "common/text/NumberText.h"
#include "common/text/TruncateToInt.h"
#include "core/params/AttProperties.h"
#include "core/params/NumberViews.h"
#include "plinth/interact/PointForms.h"
#include "plinth/view/PolylineQueries.h"

using kest::core::AppendInt;
using kest::core::AppendValueText;
using kest::core::FixedText;
using kest::core::LeadingInt;

void CoreParam::SetValue(const CString& value) {
    m_type = eStr;
    m_str = value;
    m_numbersInText = true;
}

void CoreParam::SetValue(CString&& value) {
    m_type = eStr;
    m_str = std::move(value);
    m_numbersInText = true;
}

void CoreParam::SetValue(int value) {
    m_type = eInt;
    // The digits as printf's "%d" gives them, without its formatting machinery.
    std::wstring digits;
    AppendInt(digits, value);
    m_str = CString(std::move(digits));
    m_int = value;
    m_dbl = value;
    m_numbersInText = false;
}

void CoreParam::SetValue(double value) {
    m_type = eDbl;
    m_str = FixedText(value, 10);
    m_int = cmnMathDefs::TruncateToInt(value);
    m_dbl = value;
    m_numbersInText = false;
}

void CoreParam::ReadTextNumbers() const {
    if (!m_numbersInText) return;
    m_int = LeadingInt(m_str);
    m_dbl = cmnCommonFuncs::string2double(m_str);
    m_numbersInText = false;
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
    if (m_type == eStr) return m_str;
    std::wstring text;
    AppendValueText(text, *this);
    return CString(std::move(text));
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
