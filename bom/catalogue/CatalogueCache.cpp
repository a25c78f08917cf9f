/*
 * Turns the device map into a cache file and back. The writer nests device, file, table and list
 * elements; a list has one header of column names and then rows holding values alone, which the
 * reader pairs with the names by position. Both sides move through the document with IntoElem and
 * OutOfElem, so each step down needs its step up before the next sibling is sought or added.
 */
#include "bom/catalogue/CatalogueCache.h"

#include "bom/catalogue/CatalogueXml.h"

namespace spec {

namespace {

// The texts of the elements `name` among the children of the current element.
std::vector<CString> ChildTexts(CMarkup& xml, const wchar_t* name) {
    std::vector<CString> texts;
    xml.IntoElem();
    while (xml.FindElem(name)) texts.push_back(xml.GetData());
    xml.OutOfElem();
    return texts;
}

// The current "list"; false when it has no header.
bool ReadList(CMarkup& xml, StrTablePair& table) {
    table.name = xml.GetAttrib(L"name");
    xml.IntoElem();
    // The search only runs forward, so the header must stand before the rows. The way out still
    // steps up, or the caller would look for the next list inside this one.
    if (!xml.FindElem(L"h")) {
        xml.OutOfElem();
        return false;
    }
    const std::vector<CString> header = ChildTexts(xml, L"c");
    while (xml.FindElem(L"r")) {
        const std::vector<CString> values = ChildTexts(xml, L"d");
        // Cells are matched by position alone: with three names and two values it could not be
        // told which column is missing.
        if (values.size() != header.size()) continue;
        CatalogueRow& row = table.rows.emplace_back();
        for (std::size_t cell = 0; cell < values.size(); ++cell)
            row.push_back({header[cell], values[cell]});
    }
    xml.OutOfElem();
    return true;
}

void ReadFile(CMarkup& xml, DocTables& document) {
    xml.IntoElem();
    // Only the first table element of a file is read; its lists are the document's tables.
    if (xml.FindElem(L"table")) {
        xml.IntoElem();
        while (xml.FindElem(L"list")) {
            StrTablePair table;
            if (ReadList(xml, table)) document.tables.push_back(std::move(table));
        }
        xml.OutOfElem();
    }
    xml.OutOfElem();
}

void WriteList(CMarkup& xml, const StrTablePair& table) {
    AddNamedElem(xml, L"list", table.name);
    if (table.rows.empty()) return;
    xml.IntoElem();
    xml.AddElem(L"h");
    xml.IntoElem();
    // The names come from the first row alone, so all rows must have its columns in the same
    // order. Rows (A=1, B=2) and (A=3, B=4) become the header A, B and the values 1, 2 and 3, 4.
    for (const RowData& cell : table.rows.front()) xml.AddElem(L"c", cell.key);
    xml.OutOfElem();
    for (const CatalogueRow& row : table.rows) {
        xml.AddElem(L"r");
        xml.IntoElem();
        for (const RowData& cell : row) xml.AddElem(L"d", cell.value);
        xml.OutOfElem();
    }
    xml.OutOfElem();
}

}  // namespace

bool LoadCatalogueCache(const CString& path, DevicesMap& devices) {
    CMarkup xml;
    // Nothing has been added to the map when this returns false.
    if (!xml.Load(path) || !xml.FindElem(L"cache")) return false;
    xml.IntoElem();
    while (xml.FindElem(L"device")) {
        const CString kind = xml.GetAttrib(L"name");
        if (kind.IsEmpty()) continue;
        xml.IntoElem();
        while (xml.FindElem(L"file")) {
            // Tables are appended to an entry that already exists, so the caller should pass a map
            // without these documents.
            DocTables& document = devices[kind][xml.GetAttrib(L"path")];
            document.check = xml.GetAttrib(L"check");
            ReadFile(xml, document);
        }
        xml.OutOfElem();
    }
    return true;
}

bool SaveCatalogueCache(const CString& path, const DevicesMap& devices) {
    CMarkup xml = NewCatalogueDocument(L"cache");
    for (const auto& [kind, documents] : devices) {
        AddNamedElem(xml, L"device", kind);
        xml.IntoElem();
        for (const auto& [key, document] : documents) {
            xml.AddElem(L"file");
            xml.SetAttrib(L"check", document.check);
            xml.SetAttrib(L"path", key);
            xml.IntoElem();
            xml.AddElem(L"table");
            xml.IntoElem();
            for (const StrTablePair& table : document.tables) WriteList(xml, table);
            // Two steps up, out of the table and then out of the file, so that the next file
            // becomes a sibling.
            xml.OutOfElem();
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    return xml.Save(path);
}

}  // namespace spec
