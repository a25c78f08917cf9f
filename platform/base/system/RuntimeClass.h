#pragma once
// MFC run-time class information: a class that declares it can name itself
// and tell whether it derives from another, without the compiler's RTTI
// crossing module boundaries.

#include "platform/base/system/Types.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    const CRuntimeClass* m_pBaseClass;
    // Set for a class declared creatable.
    CObject* (*m_pfnCreateObject)() = nullptr;

    // True for this class and every class it derives from.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // A new object of the class, the caller's; null for a class that is not creatable.
    CObject* CreateObject() const;
    // The creatable class of that name whose module is loaded; null when there is none.
    static const CRuntimeClass* FromName(const char* className);
};

namespace platform {

// Keeps a creatable class findable by its name while the module that defines it is loaded.
class RuntimeClassRegistration {
public:
    explicit RuntimeClassRegistration(const CRuntimeClass& runtimeClass);
    ~RuntimeClassRegistration();
    RuntimeClassRegistration(const RuntimeClassRegistration&) = delete;
    RuntimeClassRegistration& operator=(const RuntimeClassRegistration&) = delete;

private:
    const CRuntimeClass& m_class;
};

}  // namespace platform

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// The names MFC's classes and the product's code use to declare and define it.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                           \
public:                                                                       \
    static const CRuntimeClass class##class_name;                             \
    static const CRuntimeClass* GetThisClass() { return &class##class_name; } \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                      \
    const CRuntimeClass class_name::class##class_name = {                                   \
        #class_name, static_cast<int>(sizeof(class_name)), RUNTIME_CLASS(base_class_name)}; \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

// A class that can also be made from its run-time class, by name; it needs a default constructor.
#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                           \
    CObject* class_name::CreateObject() { return new class_name; }                                 \
    const CRuntimeClass class_name::class##class_name = {                                          \
        #class_name, static_cast<int>(sizeof(class_name)), RUNTIME_CLASS(base_class_name),         \
        &class_name::CreateObject};                                                                \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); } \
    static const platform::RuntimeClassRegistration kRegistration##class_name(                     \
        class_name::class##class_name);
