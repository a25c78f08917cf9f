/*
 * Fills a property grid through chained calls: Group opens a group, the row calls add to it, and
 * the next Group or the destructor hands it to the grid. Without a grid no group is ever made, so
 * the row calls then do nothing, as they do before the first Group. Rows are locked against
 * editing on their way in.
 */
#include "warmline/plan-traces/pattern/PropertyRows.h"

#include <numbers>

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
    // Tested before the row is allocated, since Add dereferences the group.
    if (m_group == nullptr) return *this;
    auto* row = new kest::controls::CDoubleProperty(name, description, value);
    row->SetPrecision(precision);
    Add(row);
    return *this;
}

CPropertyRows& CPropertyRows::Boolean(const wchar_t* name, bool value, const wchar_t* description) {
    if (m_group != nullptr) Add(new kest::controls::CBooleanProperty(name, description, value));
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

CPropertyRows& CPropertyRows::Angle(const wchar_t* name, double radians,
                                    const wchar_t* description) {
    // For example, 0.5 radians is 28.6479 degrees and shows as 28.6.
    return Real(name, radians * 180.0 / std::numbers::pi, 1, description);
}

namespace {

// A point's coordinates are rows of their own, read-only as well.
void LockRow(CMFCPropertyGridProperty* row) {
    row->AllowEdit(FALSE);
    for (int i = 0; i < row->GetSubItemsCount(); ++i) LockRow(row->GetSubItem(i));
}

}  // namespace

void CPropertyRows::Add(CMFCPropertyGridProperty* row) {
    LockRow(row);
    // The group takes the row over and deletes it with itself.
    m_group->AddSubItem(row);
}

void CPropertyRows::Close() {
    if (m_group == nullptr) return;
    m_group->Expand(TRUE);
    // A group exists only where there is a grid, so `m_grid` needs no test. The release passes
    // ownership to the grid and leaves `m_group` null, so a second Close does nothing. The grid
    // has to outlive this object, whose destructor comes through here.
    m_grid->AddProperty(m_group.release());
}

}  // namespace wl::plan
