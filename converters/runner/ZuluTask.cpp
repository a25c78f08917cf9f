#include "converters/runner/ZuluTask.h"

#include <cwchar>
#include <unordered_map>

#include "converters/runner/ComObjects.h"

namespace zuluRunner {

namespace {

// The C library's reading: leading blanks and a sign, digits up to the first other
// character, 0 for none.
long Decimal(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

}  // namespace

CZuluTask::CZuluTask() : m_network(CreateRunning<ZuluNetwork>(ZuluComNetOcx::CLSID_ZCNNetwork)) {}

CZuluTask::~CZuluTask() = default;

bool CZuluTask::LoadObjects(const std::vector<CStringRecord>& maps) {
    if (maps.empty()) return false;
    ClearObjects();
    for (const CStringRecord& map : maps) {
        const auto type = map.find(CZuluObject::ObjTypeKey);
        std::unique_ptr<CZuluObject> object;
        if (type == map.end() ||
            !MakeObject(static_cast<unsigned>(Decimal(type->second)), object)) {
            ClearObjects();
            return false;
        }
        const auto id = map.find(CZuluObject::IDkey);
        if (id == map.end()) {
            ClearObjects();
            return false;
        }
        long value = Decimal(id->second);
        object->SetId(value);
        if (!object->Info2Data(map)) {
            ClearObjects();
            return false;
        }
        m_objects.push_back(std::move(object));
    }
    return true;
}

// By an index of the ids, so that a large network reads back in linear time; the first
// object of an id answers, as FindObject does.
bool CZuluTask::ReadResults(std::vector<CStringRecord>& maps) const {
    std::unordered_map<long, const CZuluObject*> byId;
    byId.reserve(m_objects.size());
    for (const auto& object : m_objects) byId.try_emplace(object->GetId(), object.get());
    for (CStringRecord& map : maps) {
        const auto id = map.find(CZuluObject::IDkey);
        if (id == map.end()) continue;
        const auto object = byId.find(Decimal(id->second));
        if (object == byId.end() || !object->second->Data2Info(map)) return false;
    }
    return true;
}

void CZuluTask::ClearObjects() { m_objects.clear(); }

CZuluObject* CZuluTask::FindObject(long id) const {
    for (const auto& object : m_objects)
        if (object->GetId() == id) return object.get();
    return nullptr;
}

void CZuluTask::PlaceObjects() const {
    for (const auto& object : m_objects) {
        if (!object->CreateObject(m_network))
            throw HydroError{L"Ошибка создания объекта гидравлической модели!", -1};
        object->Data2Net(m_network);
    }
}

void CZuluTask::TakeResults() {
    for (const auto& object : m_objects) object->Net2Data(m_network);
}

}  // namespace zuluRunner
