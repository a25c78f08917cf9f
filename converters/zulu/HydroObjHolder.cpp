/*
 * Saves and loads a list of object records and one system record as an XML file, one child element
 * per key. The CString overloads convert their records and leave the work to the wide ones. Save
 * builds the whole document in memory before touching the file, and Load reads the records back in
 * the order Save wrote them. FormSysMap prepares a system record from a task, an error text and an
 * id.
 */
#include "converters/zulu/HydroObjHolder.h"

#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/XmlText.h"

namespace zuluRunner {

namespace {

const wchar_t kDeclaration[] = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
const wchar_t kLineEnd[] = L"\r\n";
const wchar_t kRoot[] = L"zuluBridge";
const wchar_t kObject[] = L"obj";
const wchar_t kSystem[] = L"system";

// One line per element, as the document class writes added elements; false for a key
// that is no XML name or a text XML cannot carry.
bool AppendElement(std::wstring& document, const std::wstring& tag, const std::wstring& text) {
    // Both checks run before anything is appended, so a refused element leaves the document as it
    // was.
    if (!platform::xml::IsXmlName(tag) ||
        platform::xml::FindDisallowedChar(text) != std::wstring::npos)
        return false;
    document += L'<';
    document += tag;
    if (text.empty()) {
        document += L"/>";
    } else {
        document += L'>';
        // The escaping works on UTF-8, hence the way there and back around it.
        document += platform::Utf8ToWide(platform::xml::EscapeText(platform::WideToUtf8(text)));
        document += L"</";
        document += tag;
        document += L'>';
    }
    document += kLineEnd;
    return true;
}

bool AppendRecord(std::wstring& document, const wchar_t* tag, const WideRecord& record) {
    // An empty record still writes its element, so the number of object records stays the same in
    // the file.
    if (record.empty()) return AppendElement(document, tag, {});
    document += std::wstring(L"<") + tag + L">" + kLineEnd;
    for (const auto& [key, value] : record)
        if (!AppendElement(document, key, value)) return false;
    document += std::wstring(L"</") + tag + L">" + kLineEnd;
    return true;
}

// A later key of the same name replaces an earlier one.
WideRecord ReadRecord(CMarkup& xml) {
    WideRecord record;
    // Going in and out must pair up: the caller's next FindElem has to continue after this record,
    // not among its children.
    xml.IntoElem();
    while (xml.FindElem()) record[xml.GetTagName().str()] = xml.GetData().str();
    xml.OutOfElem();
    return record;
}

}  // namespace

// The constructors do not add this name; m_path is used exactly as it was given.
const std::wstring CHydroObjHolder::fileName = L"ГидроРасчет.xml";
const std::wstring CHydroObjHolder::errorKey = L"error";

CHydroObjHolder::CHydroObjHolder(const CString& path) : m_path(path.str()) {}
CHydroObjHolder::CHydroObjHolder(const std::wstring& path) : m_path(path) {}
CHydroObjHolder::CHydroObjHolder(const CHydroObjHolder& other) = default;
CHydroObjHolder& CHydroObjHolder::operator=(const CHydroObjHolder& other) = default;
CHydroObjHolder::~CHydroObjHolder() = default;

bool CHydroObjHolder::Save(const std::vector<CStringRecord>& objects,
                           const CStringRecord& system) const {
    std::vector<WideRecord> wideObjects;
    WideRecord wideSystem;
    CStr2wStr(objects, wideObjects);
    CStr2wStr(system, wideSystem);
    return Save(wideObjects, wideSystem);
}

bool CHydroObjHolder::Save(const std::vector<WideRecord>& objects, const WideRecord& system) const {
    std::wstring document = kDeclaration;
    document += std::wstring(L"<") + kRoot + L">" + kLineEnd;
    // One bad key or text gives up the whole save, and the file on disk is not touched.
    for (const WideRecord& record : objects)
        if (!AppendRecord(document, kObject, record)) return false;
    if (!AppendRecord(document, kSystem, system)) return false;
    document += std::wstring(L"</") + kRoot + L">" + kLineEnd;
    // Written beside the old file and renamed over it: a failed write keeps the old one.
    return CMarkup::WriteTextFile(m_path.c_str(), CString(std::move(document)));
}

bool CHydroObjHolder::Load(std::vector<CStringRecord>& objects, CStringRecord& system) const {
    std::vector<WideRecord> wideObjects;
    WideRecord wideSystem;
    // A failed load leaves both of the caller's records as they were, since they are converted
    // only after success.
    if (!Load(wideObjects, wideSystem)) return false;
    wStr2CStr(wideObjects, objects);
    wStr2CStr(wideSystem, system);
    return true;
}

bool CHydroObjHolder::Load(std::vector<WideRecord>& objects, WideRecord& system) const {
    // Cleared before the file is opened, so after a failure the list is empty, while system is
    // changed only once the objects have been read.
    objects.clear();
    CMarkup xml;
    if (!xml.Load(m_path.c_str()) || !xml.FindElem(kRoot)) return false;
    xml.IntoElem();
    while (xml.FindElem(kObject)) objects.push_back(ReadRecord(xml));
    // FindElem searches on from the last object record.
    system.clear();
    // The system record is found only behind the objects, where Save puts it. A file without one
    // still loads and gives an empty record.
    if (xml.FindElem(kSystem)) system = ReadRecord(xml);
    return true;
}

void CHydroObjHolder::FormSysMap(CStringRecord& system, const CStringRecord& task,
                                 const CString& error, long id) const {
    WideRecord wideTask;
    WideRecord wideSystem;
    CStr2wStr(task, wideTask);
    FormSysMap(wideSystem, wideTask, std::wstring(error.GetString()), id);
    wStr2CStr(wideSystem, system);
}

void CHydroObjHolder::FormSysMap(WideRecord& system, const WideRecord& task,
                                 const std::wstring& error, long id) const {
    // Clearing comes first, so system and task must be different records here.
    system.clear();
    system[errorKey] = error;
    // An id of -1 stands for none and writes no ID entry.
    if (id != -1) system[L"ID"] = int2wstring(static_cast<int>(id));
    // Copied last, so the task's entries win: with id 5 and a task that has ID set to 7, the
    // record ends up with 7. The same holds for the error key.
    for (const auto& [key, value] : task) system[key] = value;
}

}  // namespace zuluRunner
