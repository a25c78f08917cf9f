#include "warmline/plan-traces/pattern/PropertyRows.h"

#include <numbers>

#include "controls/ChoiceProperties.h"
#include "controls/MarkProperty.h"
#include "controls/Point2dProperty.h"
#include "controls/ValueProperties.h"

namespace wl::plan {

CPropertyRows::~CPropertyRows() { Close(); }

CPropertyRows& CPropertyRows::Group(const wchar_t* name) {
    Close();
    if (m_grid != nullptr) m_group = std::make_unique<CMFCPropertyGridProperty>(CString(name));
    return *this;
}

CPropertyRows& CPropertyRows::Text(const wchar_t* name, const CString& value,
                                   const wchar_t* description) {
    if (m_group != nullptr) Add(new kest::controls::CStringProperty(name, description, value));
    return *this;
}

CPropertyRows& CPropertyRows::Plain(const wchar_t* name, const CString& value,
                                    const wchar_t* description) {
    if (m_group != nullptr)
        Add(new CMFCPropertyGridProperty(name, COleVariant(value), description));
    return *this;
}

CPropertyRows& CPropertyRows::Real(const wchar_t* name, double value, int precision,
                                   const wchar_t* description) {
    if (m_group == nullptr) return *this;
    auto* row = new kest::controls::CDoubleProperty(name, description, value);
    row->SetPrecision(precision);
    Add(row);
    return *this;
}

CPropertyRows& CPropertyRows::Integer(const wchar_t* name, int value, const wchar_t* description) {
    if (m_group != nullptr) Add(new kest::controls::CIntegerProperty(name, description, value));
    return *this;
}

CPropertyRows& CPropertyRows::Point(const wchar_t* name, const AcGePoint2d& value,
                                    const wchar_t* description) {
    if (m_group != nullptr) Add(new CMFCPoint2dProperty(name, value, description));
    return *this;
}

CPropertyRows& CPropertyRows::Mark(const wchar_t* name, double value, const wchar_t* description) {
    if (m_group != nullptr) Add(new CMFCMarkProperty(name, description, value));
    return *this;
}

CPropertyRows& CPropertyRows::Choice(const wchar_t* name, long value,
                                     std::span<const Option> options, const wchar_t* description) {
    if (m_group == nullptr) return *this;
    auto* row = new kest::controls::CMFCPropertyGridEnumProperty(name, description, value);
    for (const Option& option : options) row->AddEnumOption(option.text, option.value);
    Add(row);
    return *this;
}

CPropertyRows& CPropertyRows::Boolean(const wchar_t* name, bool value, const wchar_t* description) {
    if (m_group != nullptr) Add(new kest::controls::CBooleanProperty(name, description, value));
    return *this;
}

CPropertyRows& CPropertyRows::Angle(const wchar_t* name, double radians,
                                    const wchar_t* description) {
    return Real(name, radians * 180.0 / std::numbers::pi, 1, description);
}

namespace {

// A row's own rows (a point's X and Y) are shown for reading too.
void ForReading(CMFCPropertyGridProperty& row) {
    row.AllowEdit(FALSE);
    for (int index = 0; index < row.GetSubItemsCount(); ++index) ForReading(*row.GetSubItem(index));
}

}  // namespace

void CPropertyRows::Add(CMFCPropertyGridProperty* row) {
    ForReading(*row);
    m_group->AddSubItem(row);
}

void CPropertyRows::Close() {
    if (m_group == nullptr) return;
    m_group->Expand(TRUE);
    m_grid->AddProperty(m_group.release());
}

}  // namespace wl::plan
