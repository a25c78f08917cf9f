#include "converters/zulu/HydroObjHolder.h"

#include "platform/xml/CMarkup.h"

namespace zuluRunner {

namespace {

const wchar_t kDeclaration[] = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
const wchar_t kRoot[] = L"zuluBridge";
const wchar_t kObject[] = L"obj";
const wchar_t kSystem[] = L"system";

// One element per pair; false at the first the document refuses.
bool AddRecord(CMarkup& xml, const wchar_t* tag, const WideRecord& record) {
    if (!xml.AddElem(tag) || !xml.IntoElem()) return false;
    for (const auto& [key, value] : record)
        if (!xml.AddElem(key.c_str(), value.c_str())) return false;
    return xml.OutOfElem();
}

WideRecord ReadRecord(CMarkup& xml) {
    WideRecord record;
    xml.IntoElem();
    while (xml.FindElem()) record[xml.GetTagName().str()] = xml.GetData().str();
    xml.OutOfElem();
    return record;
}

}  // namespace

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
    CMarkup xml(kDeclaration);
    if (!xml.AddElem(kRoot) || !xml.IntoElem()) return false;
    for (const WideRecord& record : objects)
        if (!AddRecord(xml, kObject, record)) return false;
    if (!AddRecord(xml, kSystem, system) || !xml.OutOfElem()) return false;
    return xml.Save(m_path.c_str());
}

bool CHydroObjHolder::Load(std::vector<CStringRecord>& objects, CStringRecord& system) const {
    std::vector<WideRecord> wideObjects;
    WideRecord wideSystem;
    if (!Load(wideObjects, wideSystem)) return false;
    wStr2CStr(wideObjects, objects);
    wStr2CStr(wideSystem, system);
    return true;
}

bool CHydroObjHolder::Load(std::vector<WideRecord>& objects, WideRecord& system) const {
    objects.clear();
    CMarkup xml;
    if (!xml.Load(m_path.c_str()) || !xml.FindElem(kRoot)) return false;
    xml.IntoElem();
    while (xml.FindElem(kObject)) objects.push_back(ReadRecord(xml));
    system.clear();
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
    system.clear();
    system[errorKey] = error;
    if (id != -1) system[L"ID"] = int2wstring(static_cast<int>(id));
    for (const auto& [key, value] : task) system[key] = value;
}

}  // namespace zuluRunner
