#include "bom/catalogue/TableDescription.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"

namespace database {

namespace {

ColumnFormat::DataType TypeNamed(const CString& name) {
    if (name == L"int") return ColumnFormat::Int;
    if (name == L"double") return ColumnFormat::Double;
    return ColumnFormat::String;
}

// Leading digits after an optional sign; anything else reads as 0.
int LeadingInteger(const CString& text) {
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

std::vector<ColumnFormat> ReadColumns(CMarkup& xml) {
    std::vector<ColumnFormat> columns;
    xml.IntoElem();
    while (xml.FindElem(L"column_header")) {
        ColumnFormat column;
        column.name = xml.GetAttrib(L"name");
        column.header = xml.GetData();
        column.type = TypeNamed(xml.GetAttrib(L"data_type"));
        column.prec = LeadingInteger(xml.GetAttrib(L"prec"));
        columns.push_back(column);
    }
    xml.OutOfElem();
    return columns;
}

}  // namespace

void ColumnFormat::MakeRowData(const CString& text, spec::RowData& cell) const {
    cell.key = header;
    // An empty field (a null) stays empty rather than becoming a zero.
    if (type != Double || text.IsEmpty()) {
        cell.value = text;
        return;
    }
    const std::string narrow = platform::WideToUtf8(text.str());
    char printed[512];
    std::snprintf(printed, sizeof printed, "%.*f",
                  prec < 0    ? 0
                  : prec > 60 ? 60
                              : prec,
                  std::strtod(narrow.c_str(), nullptr));
    cell.value = CString(printed);
}

bool ReadDatabaseXML(const CString& path, TFormat& format) {
    CMarkup xml;
    if (!xml.Load(path)) return false;
    if (!xml.FindElem(L"device_columns")) return true;
    xml.IntoElem();
    while (xml.FindElem(L"device")) {
        TableFormat table;
        table.name = xml.GetAttrib(L"name");
        table.doc = xml.GetAttrib(L"doc");
        table.tname = xml.GetAttrib(L"tname");
        table.columns = ReadColumns(xml);
        format.emplace(xml.GetAttrib(L"desc"), std::move(table));
    }
    return true;
}

}  // namespace database
