/*
 * Turns a record's fields into property rows and reads them back, both as visitors of the same
 * VisitFields call. The builder makes a row of a matching type for each field and records it in a
 * list; the reader walks such a list with one counter. Nothing but position ties a row to its
 * field, so both visits must meet the fields in the same order.
 */
#include "options/editors/FieldRows.h"

#include <cwchar>

#include "controls/ChoiceProperties.h"
#include "controls/ValueProperties.h"
#include "options/editors/OptLanguage.h"

namespace options {

namespace {

using kest::controls::CDoubleProperty;
using kest::controls::CIntegerProperty;
using kest::controls::CMFCPropertyGridEnumProperty;
using kest::controls::CStringProperty;

// A real row that shows its value as the record writes it.
class CFieldRealRow : public CDoubleProperty {
public:
    CFieldRealRow(const CString& name, const CString& description, double value, RealForm form)
        : CDoubleProperty(name, description, value), m_form(form) {}

    // Only the displayed text depends on the form; the reader takes the number itself through
    // GetDouble.
    CString FormatProperty() override { return RealText(GetDouble(), m_form); }

private:
    RealForm m_form;
};

constexpr long kNo = 0;
constexpr long kYes = 1;

}  // namespace

FieldRowsBuilder::FieldRowsBuilder(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty* parent,
                                   const CLayerOptMap& layers)
    : m_grid(grid), m_parent(parent), m_layers(layers) {}

template <class Row>
Row* FieldRowsBuilder::Add(Row* row) {
    // The row goes to the group or to the grid, which then owns it. m_rows keeps a plain pointer
    // that is valid only while that row exists.
    if (m_parent != nullptr)
        m_parent->AddSubItem(row);
    else
        m_grid.AddProperty(row);
    m_rows.push_back(row);
    return row;
}

void FieldRowsBuilder::Text(const wchar_t* name, CString& value) {
    auto* row = Add(new CStringProperty(FieldCaption(name), name, value));
    // Only the layer field gets a list: the names of the configurations, in the map's order.
    if (std::wcscmp(name, L"ent-layer") == 0)
        for (const auto& [layer, config] : m_layers) row->AddOption(layer);
}
void FieldRowsBuilder::Flag(const wchar_t* name, bool& value) {
    // The element name serves as the row's description, so the user sees it beside the translated
    // caption.
    auto* row = Add(new CMFCPropertyGridEnumProperty(FieldCaption(name), name, value ? kYes : kNo));
    row->AddEnumOption(OptText(L"Да"), kYes);
    row->AddEnumOption(OptText(L"Нет"), kNo);
}
void FieldRowsBuilder::Integer(const wchar_t* name, int& value) {
    Add(new CIntegerProperty(FieldCaption(name), name, value));
}
void FieldRowsBuilder::Color(const wchar_t* name, Adesk::UInt16& value) {
    // Integer takes an int reference, so the colour goes through a local. The builder writes
    // nothing back, so the local can be dropped.
    int index = value;
    Integer(name, index);
}
void FieldRowsBuilder::Real(const wchar_t* name, double& value, RealForm form) {
    Add(new CFieldRealRow(FieldCaption(name), name, value, form));
}

template <class Row>
const Row* FieldRowsReader::Next() {
    // The counter moves on even when the cast fails, which keeps later fields in step. If a flag
    // meets a text row and the next field, an integer, meets an integer row, the flag keeps its
    // value and the integer is still read. Past the end of the list every field keeps its value.
    if (m_next >= m_rows.size()) return nullptr;
    return dynamic_cast<const Row*>(m_rows[m_next++]);
}

void FieldRowsReader::Text(const wchar_t*, CString& value) {
    if (const auto* row = Next<CStringProperty>()) value = row->GetString();
}
void FieldRowsReader::Flag(const wchar_t*, bool& value) {
    if (const auto* row = Next<CMFCPropertyGridEnumProperty>()) value = row->GetData() == kYes;
}
void FieldRowsReader::Integer(const wchar_t*, int& value) {
    if (const auto* row = Next<CIntegerProperty>()) value = row->GetInteger();
}
void FieldRowsReader::Color(const wchar_t* name, Adesk::UInt16& value) {
    // Starts from the present value, so a missing row or one of another kind leaves the colour as
    // it was.
    int index = value;
    Integer(name, index);
    value = static_cast<Adesk::UInt16>(index);
}
void FieldRowsReader::Real(const wchar_t*, double& value, RealForm) {
    // CFieldRealRow derives from CDoubleProperty, so the cast finds the rows that the builder made
    // for reals.
    if (const auto* row = Next<CDoubleProperty>()) value = row->GetDouble();
}

}  // namespace options
