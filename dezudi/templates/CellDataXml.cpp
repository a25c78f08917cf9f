/*
 * Moves data rows between CDataKeys and cell_data elements, with the position in one CMarkup
 * document as the shared state. Searches go only forward among the children of the current parent,
 * so loading follows the order in which SaveCellData writes. Each IntoElem is paired with an
 * OutOfElem, on failure too, so that the search for the next sibling can go on. A row must have
 * merge-by-data, merge-by-up-data and separator; its other children may be absent. The version
 * decides on data_type and, when saving, on the exceptions.
 */
#include "dezudi/templates/CellDataXml.h"

#include <cwchar>
#include <limits>

#include "platform/xml/CMarkup.h"

namespace dezudi {

namespace {

// These two stand for an open side of a missed range: LoadExceptions sets them for an empty
// attribute, and SaveExceptions compares with them exactly to write it empty again.
constexpr double kOpenLow = std::numeric_limits<double>::lowest();
constexpr double kOpenHigh = std::numeric_limits<double>::max();

int ReadInt(const CString& text) {
    // Parsing stops at the first character that cannot belong to the number, and a text without a
    // number gives 0, so an absent convert_to reads as 0.
    return static_cast<int>(std::wcstol(static_cast<const wchar_t*>(text), nullptr, 10));
}

double ReadReal(const CString& text) {
    return std::wcstod(static_cast<const wchar_t*>(text), nullptr);
}

CString Real(double value) {
    CString text;
    // Ten fixed decimals: 0.5 becomes 0.5000000000, and a value below half of the last place is
    // written as zero.
    text.Format(L"%.10f", value);
    return text;
}

const wchar_t* Flag(bool value) { return value ? L"true" : L"false"; }

// The child's text, when the child follows.
bool FindData(CMarkup& doc, const wchar_t* name, CString& data) {
    // A failed search leaves the position where it was, so an optional child that is absent does
    // not hide those after it.
    if (!doc.FindElem(name)) return false;
    data = doc.GetData();
    return true;
}

void LoadPairs(CMarkup& doc, const wchar_t* name, DataKeyList& pairs) {
    // Each place inside an element becomes a pair of its own, with the element's name attribute as
    // the first part; an element without places adds nothing.
    while (doc.FindElem(name)) {
        const CString objectType = doc.GetAttrib(L"name");
        doc.IntoElem();
        while (doc.FindElem(L"place")) pairs.emplace_back(objectType, doc.GetData());
        doc.OutOfElem();
    }
}

// A run of pairs of one object type goes into one element.
void SavePairs(CMarkup& doc, const wchar_t* name, const DataKeyList& pairs) {
    // The pairs (A, 1), (A, 2), (B, 3) give an element A with places 1 and 2 and an element B with
    // place 3. Only neighbours are grouped, so A, B, A gives three elements and the list keeps its
    // order when read back.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i == 0 || !(pairs[i].first == pairs[i - 1].first)) {
            doc.AddElem(name);
            doc.SetAttrib(L"name", pairs[i].first);
            doc.IntoElem();
        }
        doc.AddElem(L"place", pairs[i].second);
        if (i + 1 == pairs.size() || !(pairs[i + 1].first == pairs[i].first)) doc.OutOfElem();
    }
}

bool Fail(CMarkup& doc, CString& message, const wchar_t* child) {
    message = CString(L"\nSYS: Не удалось прочитать тег <cellar><part><cell_data><") + child + L">";
    // Leaves the cell_data element that LoadCellData entered, so the caller gets the document back
    // at the level it passed in.
    doc.OutOfElem();
    return false;
}

// Everything of a row after its sources and data; false names the missing child.
const wchar_t* LoadRow(CMarkup& doc, CDataKeys& row) {
    CString data;
    if (!FindData(doc, L"merge-by-data", data)) return L"merge-by-data";
    // The comparison is exact: a flag with other text than true, such as 1 or TRUE, reads as
    // false.
    row.mergeByData = data == L"true";
    if (!FindData(doc, L"merge-by-up-data", data)) return L"merge-by-up-data";
    row.mergeByUpData = data == L"true";
    if (FindData(doc, L"show-on-prof", data)) row.showOnProf = data == L"true";
    if (FindData(doc, L"show-on-trans", data)) row.showOnTrans = data == L"true";
    if (!FindData(doc, L"separator", data)) return L"separator";
    row.separator = ReadInt(data);
    if (FindData(doc, L"work-line-opt", data)) row.style.lineOpt.FromString(data);
    if (FindData(doc, L"work-text-opt", data)) row.style.textOpt.FromString(data);
    if (FindData(doc, L"work-text-pos", data)) row.style.position = ReadInt(data);
    // Unlike position, which keeps the row's own default when its child is absent, align is set
    // either way, to 1 without the child.
    row.style.align = FindData(doc, L"work-text-align", data) ? ReadInt(data) : 1;
    return nullptr;
}

}  // namespace

bool CCellDataXml::LoadCellData(CMarkup& doc, std::vector<CDataKeys>& rows, CString& message,
                                int version) {
    while (doc.FindElem(L"cell_data")) {
        CDataKeys row;
        const CString type = doc.GetAttrib(L"data_type");
        // A version below 3 or an empty attribute leaves the type the row was constructed with.
        if (version >= 3 && !type.IsEmpty()) row.dataType = ReadInt(type);
        doc.IntoElem();
        // Sources have to be read before data: each search moves the position forward, and
        // elements already passed are not found again.
        LoadPairs(doc, L"source", row.sources);
        LoadPairs(doc, L"data", row.data);
        if (const wchar_t* missing = LoadRow(doc, row)) return Fail(doc, message, missing);
        LoadExceptions(doc, row);
        rows.push_back(std::move(row));
        doc.OutOfElem();
    }
    return true;
}

bool CCellDataXml::SaveCellData(CMarkup& doc, const std::vector<CDataKeys>& rows, int version) {
    for (const CDataKeys& row : rows) {
        doc.AddElem(L"cell_data");
        if (version >= 3) doc.SetAttrib(L"data_type", row.dataType);
        doc.IntoElem();
        SavePairs(doc, L"source", row.sources);
        SavePairs(doc, L"data", row.data);
        doc.AddElem(L"merge-by-data", Flag(row.mergeByData));
        doc.AddElem(L"merge-by-up-data", Flag(row.mergeByUpData));
        doc.AddElem(L"show-on-prof", Flag(row.showOnProf));
        doc.AddElem(L"show-on-trans", Flag(row.showOnTrans));
        doc.AddElem(L"separator", row.separator);
        doc.AddElem(L"work-line-opt", row.style.lineOpt.ToString());
        doc.AddElem(L"work-text-opt", row.style.textOpt.ToString());
        doc.AddElem(L"work-text-pos", row.style.position);
        doc.AddElem(L"work-text-align", row.style.align);
        SaveExceptions(doc, row, version);
        doc.OutOfElem();
    }
    return true;
}

bool CCellDataXml::LoadExceptions(CMarkup& doc, CDataKeys& row) {
    while (doc.FindElem(L"exception")) {
        DataException rule;
        rule.place = doc.GetAttrib(L"place");
        rule.convertTo = ReadInt(doc.GetAttrib(L"convert_to"));
        rule.round = ReadReal(doc.GetAttrib(L"round"));
        doc.IntoElem();
        // Has to come before the search for missed, as finding add_text passes over whatever
        // stands in front of it. Without add_text the rule keeps its default texts.
        if (doc.FindElem(L"add_text")) {
            const CString value = doc.GetAttrib(L"value");
            rule.addText.value =
                value.IsEmpty() ? DataExceptionText::kNoThreshold : ReadReal(value);
            rule.addText.conditionType = ReadInt(doc.GetAttrib(L"condition_type"));
            rule.addText.prefixIf = doc.GetAttrib(L"prefix_if");
            rule.addText.prefixElse = doc.GetAttrib(L"prefix_else");
            rule.addText.postfixIf = doc.GetAttrib(L"postfix_if");
            rule.addText.postfixElse = doc.GetAttrib(L"postfix_else");
        }
        while (doc.FindElem(L"missed")) {
            const CString min = doc.GetAttrib(L"min");
            const CString max = doc.GetAttrib(L"max");
            // A min of 5 with an empty max is read as the range from 5 to kOpenHigh.
            rule.missed.emplace_back(min.IsEmpty() ? kOpenLow : ReadReal(min),
                                     max.IsEmpty() ? kOpenHigh : ReadReal(max));
        }
        doc.OutOfElem();
        row.exceptions.push_back(std::move(rule));
    }
    return true;
}

bool CCellDataXml::SaveExceptions(CMarkup& doc, const CDataKeys& row, int version) {
    if (version == 1) return true;
    for (const DataException& rule : row.exceptions) {
        doc.AddElem(L"exception");
        doc.SetAttrib(L"place", rule.place);
        doc.SetAttrib(L"convert_to", rule.convertTo);
        doc.SetAttrib(L"round", Real(rule.round));
        doc.IntoElem();
        const DataExceptionText& add = rule.addText;
        doc.AddElem(L"add_text");
        // LoadExceptions reads the empty value back as kNoThreshold, so a rule without a threshold
        // stays one.
        doc.SetAttrib(L"value",
                      add.value == DataExceptionText::kNoThreshold ? CString() : Real(add.value));
        doc.SetAttrib(L"condition_type", add.conditionType);
        doc.SetAttrib(L"prefix_if", add.prefixIf);
        doc.SetAttrib(L"prefix_else", add.prefixElse);
        doc.SetAttrib(L"postfix_if", add.postfixIf);
        doc.SetAttrib(L"postfix_else", add.postfixElse);
        // An open side is written empty, so that it reads back open.
        for (const auto& [min, max] : rule.missed) {
            doc.AddElem(L"missed");
            doc.SetAttrib(L"min", min == kOpenLow ? CString() : Real(min));
            doc.SetAttrib(L"max", max == kOpenHigh ? CString() : Real(max));
        }
        doc.OutOfElem();
    }
    return true;
}

}  // namespace dezudi
