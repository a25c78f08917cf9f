/*
 * Loads and saves the climate list as nested XML: root, documents, countries, regions and places.
 * Reading goes down one level per lambda through ReadNamed, and Inside objects step the cursor
 * into an element and back out when their scope ends, early returns included. Loading fills the
 * caller's list document by document, so a failure halfway leaves the earlier documents in it.
 */
#include "warmline/climate/ClimatFile.h"

#include "common/files/FileHelpers.h"
#include "model/base/FileText.h"
#include "platform/ed/CommandLine.h"
#include "warmline/climate/ClimatXml.h"

namespace wl {

namespace {

using BaseModel::file::Inside;

// Reads each `tag` element into the map's entry of its name, replacing a repeated one; false
// at the first without a name, which ends the level.
template <class Map, class ReadEntry>
bool ReadNamed(CMarkup& xml, const wchar_t* tag, Map& map, ReadEntry readEntry) {
    map.clear();
    while (xml.FindElem(tag)) {
        const CString name = xml.GetAttrib(L"name");
        if (name.IsEmpty()) return false;
        // Declared inside the loop, so the cursor is back at this level before the next FindElem
        // looks for a sibling.
        const Inside inside(xml);
        readEntry(map[name]);
    }
    return true;
}

// A nameless country fails its document; a nameless region or place only ends its level, and
// a place's incomplete record keeps what it read.
bool ReadCountries(CMarkup& xml, CClimatCountries& countries) {
    return ReadNamed(xml, L"country", countries, [&](CClimatRegions& regions) {
        // The results of the two inner levels are dropped on purpose of the rule above: only the
        // country level decides what ReadCountries returns.
        ReadNamed(xml, L"region", regions, [&](CClimatPlaces& places) {
            ReadNamed(xml, L"city", places, [&](CClimatData& data) { ReadClimat(xml, data); });
        });
    });
}

// Countries, regions and places come from maps and are written in key order, not in the order a
// loaded file had them; only documents keep their sequence.
void WriteDocument(CMarkup& xml, const CClimatDocument& document) {
    xml.AddElem(L"n-doc");
    xml.AddAttrib(L"name", document.name);
    const Inside inDocument(xml);
    for (const auto& [countryName, regions] : document.countries) {
        xml.AddElem(L"country");
        xml.AddAttrib(L"name", countryName);
        const Inside inCountry(xml);
        for (const auto& [regionName, places] : regions) {
            xml.AddElem(L"region");
            xml.AddAttrib(L"name", regionName);
            const Inside inRegion(xml);
            for (const auto& [placeName, data] : places)
                WriteClimatCity(xml, CClimatInfo(placeName, data));
        }
    }
}

}  // namespace

bool LoadClimatFile(std::vector<CClimatDocument>& documents, const CString& path) {
    if (!cmnCommonFuncs::IsFileExist(path)) {
        acutPrintf(L"\nНе найден файл с климатическими условиями: %s", path.GetString());
        return false;
    }
    CMarkup xml;
    if (!xml.Load(path) || !xml.FindElem(L"root")) return false;
    const Inside inRoot(xml);
    // Cleared only once the root is found, so the earlier failures cannot empty the caller's list.
    documents.clear();
    while (xml.FindElem(L"n-doc")) {
        // Filled locally and added when complete, so a document that fails never reaches the list.
        CClimatDocument document;
        document.name = xml.GetAttrib(L"name");
        if (document.name.IsEmpty()) return false;
        const Inside inDocument(xml);
        if (!ReadCountries(xml, document.countries)) return false;
        documents.push_back(std::move(document));
    }
    return !documents.empty();
}

bool SaveClimatFile(const std::vector<CClimatDocument>& documents, const CString& path) {
    if (cmnCommonFuncs::IsFileExist(path) && !cmnCommonFuncs::IsWritableFile(path)) return false;
    CMarkup xml = BaseModel::file::NewDocument();
    xml.AddElem(L"root");
    {
        // The block ends this scope before saving, which takes the cursor back out of the root.
        const Inside inRoot(xml);
        for (const CClimatDocument& document : documents) WriteDocument(xml, document);
    }
    CString error;
    return BaseModel::file::SaveDocument(xml, path, error);
}

}  // namespace wl
