/*
 * Keeps a list of creatable classes for lookup by name and answers kinship by following base-class
 * links. Registration objects fill the list when constructed and take their entry out when
 * destroyed. The list stores addresses, so a class description must outlive its registration.
 * There is no lock around it.
 */
#include "platform/base/system/RuntimeClass.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The creatable classes of the loaded modules, the last registered first found.
std::vector<const CRuntimeClass*>& Creatable() {
    // Built on first use, so registrations made during static initialization work in whatever
    // order they run; being complete before the first of them, it is also destroyed after them.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

namespace platform {

RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass& runtimeClass)
    : m_class(runtimeClass) {
    Creatable().push_back(&m_class);
}

RuntimeClassRegistration::~RuntimeClassRegistration() {
    std::vector<const CRuntimeClass*>& classes = Creatable();
    // A reverse iterator's base() is one element further on, hence the next(): with A, B, C and B
    // found, found.base() is C and next(found).base() is B.
    if (const auto found = std::find(classes.rbegin(), classes.rend(), &m_class);
        found != classes.rend())
        classes.erase(std::next(found).base());
}

}  // namespace platform

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    if (className == nullptr) return nullptr;
    const std::vector<const CRuntimeClass*>& classes = Creatable();
    const auto found = std::find_if(classes.rbegin(), classes.rend(), [&](const CRuntimeClass* c) {
        return std::strcmp(c->m_lpszClassName, className) == 0;
    });
    return found != classes.rend() ? *found : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    if (base == nullptr) return FALSE;
    for (const CRuntimeClass* runtimeClass = this; runtimeClass != nullptr;
         runtimeClass = runtimeClass->m_pBaseClass) {
        // Compared by address, so two descriptions with equal names remain different classes.
        if (runtimeClass == base) return TRUE;
    }
    return FALSE;
}

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
