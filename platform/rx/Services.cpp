#include "platform/rx/Services.h"

#include <memory>

AcRxClass* AcRxService::desc() {
    static AcRxClass* const cls =
        platform::db::RegisterBuiltInClass(L"AcRxService", AcRxObject::desc(), nullptr, L"");
    return cls;
}

AcRxService* AcRxService::cast(const AcRxObject* object) {
    return object != nullptr && object->isKindOf(desc())
               ? static_cast<AcRxService*>(const_cast<AcRxObject*>(object))
               : nullptr;
}

AcRxClass* AcRxService::isA() const { return desc(); }

AcRxDictionary* acrxServiceDictionaryPtr() {
    return AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY));
}

AcRxObject* acrxRegisterService(const ACHAR* serviceName) {
    if (serviceName == nullptr) return nullptr;
    AcRxDictionary* services = acrxServiceDictionaryPtr();
    if (AcRxObject* existing = services->at(serviceName)) return existing;
    AcRxObject* service = std::make_unique<AcRxService>().release();
    services->atPut(serviceName, service);
    return service;
}

bool acrxServiceIsRegistered(const ACHAR* serviceName) {
    return acrxServiceDictionaryPtr()->has(serviceName);
}
