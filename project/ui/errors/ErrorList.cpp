/*
 * Reads the error catalogue from XML and writes it back through CMarkup. Load parses into local
 * containers and hands them over only at the end, so the members never show a half-read file. The
 * search for children runs forward only, so Save has to write them in the order ReadParts and
 * ReadItems ask for them: a new field goes to the same place in both. GetError and SetError work
 * on the loaded items by code.
 */
#include "project/ui/errors/ErrorList.h"

#include <algorithm>

#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/common/LeadingInt.h"

namespace kest::project {

namespace {

constexpr const wchar_t* kHeader =
    L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
    L"<?xml-stylesheet type=\"text/xsl\" href=\"Ошибки.xslt\" ?>\r\n";

// Each child is searched after the one found last, so one out of order reads as missing.
bool ReadChild(CMarkup& xml, const wchar_t* name, CString& text) {
    if (!xml.FindElem(name)) return false;
    text = xml.GetData();
    return true;
}

void AddChild(CMarkup& xml, const wchar_t* name, const CString& text) {
    xml.AddElem(name, static_cast<const wchar_t*>(text));
}

void AddChild(CMarkup& xml, const wchar_t* name, int value) { xml.AddElem(name, value); }

// An unknown word counts as an error. TypeText is the reverse and writes "error" for any other
// number, so a type of 7 would be saved as "error" and read back as 0.
int TypeFromText(const CString& text) {
    if (text == L"warning") return 1;
    if (text == L"info") return 2;
    return 0;
}

const wchar_t* TypeText(int type) {
    switch (type) {
        case 1:
            return L"warning";
        case 2:
            return L"info";
        default:
            return L"error";
    }
}

void ReadParts(CMarkup& xml, std::map<int, CString>& parts) {
    xml.IntoElem();
    while (xml.FindElem(L"part")) {
        xml.IntoElem();
        CString id, desc;
        // A part without an id or description is dropped. When an id occurs twice, try_emplace
        // keeps the first description.
        if (ReadChild(xml, L"id", id) && ReadChild(xml, L"desc", desc))
            parts.try_emplace(ReadLeadingInt(id), desc);
        xml.OutOfElem();
    }
    // Returns the position to the parts element, so that ReadItems finds the error elements that
    // follow it as siblings.
    xml.OutOfElem();
}

void ReadItems(CMarkup& xml, std::vector<ErrorItem>& items) {
    while (xml.FindElem(L"error")) {
        xml.IntoElem();
        CString code;
        // The code is the one required child. The way out before `continue` matters: without it
        // the next search would run inside this element.
        if (!ReadChild(xml, L"code", code)) {
            xml.OutOfElem();
            continue;
        }
        ErrorItem item;
        item.code = ReadLeadingInt(code);
        CString text;
        // These children are optional; a missing one leaves the ErrorItem default, such as part
        // 100 or priority 10.
        if (ReadChild(xml, L"title", text)) item.title = text;
        if (ReadChild(xml, L"desc", text)) item.desc = text;
        if (ReadChild(xml, L"type", text)) item.type = TypeFromText(text);
        // Only the exact text "true" sets the flag.
        if (ReadChild(xml, L"check", text)) item.check = text == L"true";
        if (ReadChild(xml, L"part", text)) item.part = ReadLeadingInt(text);
        if (ReadChild(xml, L"priority", text)) item.priority = ReadLeadingInt(text);
        xml.OutOfElem();
        items.push_back(item);
    }
}

}  // namespace

bool CErrorList::Load(const CString& path) {
    // Cleared before anything can fail, so each false return leaves both containers empty.
    items.clear();
    parts.clear();
    CMarkup xml;
    if (!xml.Load(path)) {
        acutPrintf(ui::ErrorFileNotFound, static_cast<const wchar_t*>(path));
        return false;
    }
    if (!xml.FindElem(L"errors")) return false;
    xml.IntoElem();
    // The parts element is required, even if empty, and error elements placed before it are not
    // read.
    if (!xml.FindElem(L"parts")) return false;
    std::map<int, CString> readParts;
    ReadParts(xml, readParts);
    std::vector<ErrorItem> readItems;
    ReadItems(xml, readItems);
    parts = std::move(readParts);
    items = std::move(readItems);
    return true;
}

bool CErrorList::Save(const CString& path) {
    CMarkup xml;
    xml.SetDoc(kHeader);
    xml.AddElem(L"errors");
    xml.IntoElem();
    xml.AddElem(L"parts");
    xml.IntoElem();
    // The map yields the parts by ascending id, whatever their order in the loaded file.
    for (const auto& [id, desc] : parts) {
        xml.AddElem(L"part");
        xml.IntoElem();
        AddChild(xml, L"id", id);
        AddChild(xml, L"desc", desc);
        xml.OutOfElem();
    }
    // Back to the level of `errors`, so the error elements become siblings of `parts`, where
    // ReadItems looks for them.
    xml.OutOfElem();
    for (const ErrorItem& item : items) {
        xml.AddElem(L"error");
        xml.IntoElem();
        AddChild(xml, L"code", item.code);
        AddChild(xml, L"title", item.title);
        AddChild(xml, L"desc", item.desc);
        AddChild(xml, L"type", TypeText(item.type));
        AddChild(xml, L"check", item.check ? L"true" : L"false");
        AddChild(xml, L"part", item.part);
        AddChild(xml, L"priority", item.priority);
        xml.OutOfElem();
    }
    return xml.Save(path);
}

bool CErrorList::GetError(int code, ErrorItem& item) const {
    // Uses the operator== that takes an int, so only the code is compared.
    const auto found = std::find(items.begin(), items.end(), code);
    if (found == items.end()) return false;
    item = *found;
    return true;
}

bool CErrorList::SetError(const ErrorItem& item) {
    const auto found = std::find(items.begin(), items.end(), item.code);
    if (found == items.end()) return false;
    *found = item;
    return true;
}

}  // namespace kest::project
