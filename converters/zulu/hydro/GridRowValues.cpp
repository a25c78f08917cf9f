#include "converters/zulu/hydro/GridRowValues.h"

#include "converters/zulu/GridProperties.h"

namespace zuluRunner::hydro {

namespace {

// The field's text in its list, or the list's size for a text it lacks.
long ListPosition(std::span<const CString> list, const CString& text) {
    long position = 0;
    while (position < static_cast<long>(list.size()) && list[position] != text) ++position;
    return position;
}

bool ChangedTo(const CMFCPropertyGridProperty& shown, VARTYPE type, COleVariant& value) {
    value = shown.GetValue();
    return value.vt == type || SUCCEEDED(value.ChangeType(type));
}

}  // namespace

GridRowPtr MakeRow(const GridRow& row, int value) {
    switch (row.kind) {
        case RowKind::Plain:
            return std::make_unique<CMFCPropertyGridProperty>(
                row.label, COleVariant(static_cast<long>(value), VT_I4));
        case RowKind::Choices:
            return MakeChoiceRow(row.label, CString(), value, row.choices);
        case RowKind::Integer:
            return std::make_unique<CIntegerProperty>(row.label, value);
        case RowKind::List:
            break;
    }
    TableFault(row.stem);
}

GridRowPtr MakeRow(const GridRow& row, double value) {
    if (row.kind != RowKind::Plain) TableFault(row.stem);
    return std::make_unique<CRealProperty>(row.label, value);
}

GridRowPtr MakeRow(const GridRow& row, const CString& value) {
    if (row.kind == RowKind::Plain)
        return std::make_unique<CMFCPropertyGridProperty>(row.label, COleVariant(value));
    if (row.kind != RowKind::List) TableFault(row.stem);
    auto shown = std::make_unique<CMFCPropertyGridEnumProperty>(row.label, CString(),
                                                                ListPosition(row.list, value));
    for (std::size_t position = 0; position < row.list.size(); ++position)
        shown->AddEnumOption(row.list[position], static_cast<long>(position));
    return shown;
}

void ReadRow(const GridRow& row, CMFCPropertyGridProperty& shown, int& value) {
    COleVariant variant;
    switch (row.kind) {
        case RowKind::Plain:
            if (ChangedTo(shown, VT_I4, variant)) value = variant.lVal;
            return;
        case RowKind::Choices:
            value = static_cast<int>(shown.GetData());
            return;
        case RowKind::Integer:
            if (const auto* integer = dynamic_cast<const CIntegerProperty*>(&shown))
                value = integer->GetInteger();
            return;
        case RowKind::List:
            break;
    }
    TableFault(row.stem);
}

void ReadRow(const GridRow& row, CMFCPropertyGridProperty& shown, double& value) {
    if (row.kind != RowKind::Plain) TableFault(row.stem);
    COleVariant variant;
    if (ChangedTo(shown, VT_R8, variant)) value = variant.dblVal;
}

void ReadRow(const GridRow& row, CMFCPropertyGridProperty& shown, CString& value) {
    if (row.kind == RowKind::Plain) {
        COleVariant variant;
        if (ChangedTo(shown, VT_BSTR, variant))
            value = CString(variant.bstrVal, static_cast<int>(SysStringLen(variant.bstrVal)));
        return;
    }
    if (row.kind != RowKind::List) TableFault(row.stem);
    // A text its list lacks stays while the row still shows no choice: a look at the object
    // must not erase it.
    if (shown.GetData() != row.list.size()) value = shown.FormatProperty();
}

}  // namespace zuluRunner::hydro
