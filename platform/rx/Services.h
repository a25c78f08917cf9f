#pragma once
// Services: named objects in the service dictionary through which modules tell each other
// what they offer.

#include "platform/rx/RxDictionary.h"

class AcRxService : public AcRxObject {
public:
    static AcRxClass* desc();
    static AcRxService* cast(const AcRxObject* object);
    AcRxClass* isA() const override;
};

// The service dictionary of the system registry.
AcRxDictionary* acrxServiceDictionaryPtr();
#define acrxServiceDictionary acrxServiceDictionaryPtr()

// Registers a service under the name and returns it; a name already registered returns
// the service there. Null for a null name.
AcRxObject* acrxRegisterService(const ACHAR* serviceName);
bool acrxServiceIsRegistered(const ACHAR* serviceName);
