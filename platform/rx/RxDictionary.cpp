#include "platform/rx/RxDictionary.h"

#include <memory>

AcRxDictionary::~AcRxDictionary() {
    if (!m_deleteObjects) return;
    for (auto& [key, object] : m_entries) delete object;
}

AcRxClass* AcRxDictionary::desc() {
    static AcRxClass* const cls =
        platform::db::RegisterBuiltInClass(L"AcRxDictionary", AcRxObject::desc(), nullptr, L"");
    return cls;
}

AcRxDictionary* AcRxDictionary::cast(const AcRxObject* object) {
    return object != nullptr && object->isKindOf(desc())
               ? static_cast<AcRxDictionary*>(const_cast<AcRxObject*>(object))
               : nullptr;
}

AcRxClass* AcRxDictionary::isA() const { return desc(); }

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
    if (key == nullptr) return nullptr;
    const auto found = m_entries.find(key);
    return found != m_entries.end() ? found->second : nullptr;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object) {
    if (key == nullptr || object == nullptr) return nullptr;
    AcRxObject*& slot = m_entries[key];
    AcRxObject* replaced = slot != object ? slot : nullptr;
    slot = object;
    return replaced;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
    if (key == nullptr) return nullptr;
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return nullptr;
    AcRxObject* removed = found->second;
    m_entries.erase(found);
    return removed;
}

bool AcRxDictionary::has(const ACHAR* key) const { return at(key) != nullptr; }

AcRxDictionary* acrxSysRegistry() {
    static AcRxDictionary root;
    if (!root.has(ACRX_SERVICE_DICTIONARY))
        root.atPut(ACRX_SERVICE_DICTIONARY, std::make_unique<AcRxDictionary>().release());
    return &root;
}
