#pragma once
// Run-time classes: every object of the drawing interface knows its class, the classes
// know their parents, DXF names and creators, and a registry finds them by name.

#include <string>

#include "platform/base/system/Types.h"
#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

class AcRxClass;

class AcRxObject {
public:
    virtual ~AcRxObject() = default;

    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* object) { return const_cast<AcRxObject*>(object); }
    virtual AcRxClass* isA() const;
    bool isKindOf(const AcRxClass* cls) const;
};

// Asked for the application name a class is saved under.
using AppNameChangeFuncPtr = void (*)(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer);

class AcRxClass : public AcRxObject {
public:
    using Creator = AcRxObject* (*)();

    AcRxClass(const ACHAR* name, AcRxClass* parent, Creator creator, const ACHAR* dxfName,
              const ACHAR* appName, int proxyFlags, bool builtIn);

    static AcRxClass* desc();
    AcRxClass* isA() const override;

    const ACHAR* name() const { return m_name.c_str(); }
    AcRxClass* myParent() const { return m_parent; }
    const ACHAR* dxfName() const { return m_dxfName.c_str(); }
    const ACHAR* appName() const { return m_appName.c_str(); }
    int proxyFlags() const { return m_proxyFlags; }
    // The drawing version and maintenance release of an application's class, as it
    // declared them; 0 for the built-in classes.
    int dwgVersion() const { return m_dwgVersion; }
    int maintenanceVersion() const { return m_maintenanceVersion; }
    void setClassVersion(int dwgVersion, int maintenanceVersion) {
        m_dwgVersion = dwgVersion;
        m_maintenanceVersion = maintenanceVersion;
    }
    bool isDerivedFrom(const AcRxClass* other) const;
    // A new instance, or null for a class that cannot be made.
    AcRxObject* create() const { return m_creator != nullptr ? m_creator() : nullptr; }
    bool isRegistered() const { return m_registered; }
    // Built-in classes are part of the drawing interface itself; the others are added by
    // applications and listed in a drawing's class section.
    bool isBuiltIn() const { return m_builtIn; }
    AppNameChangeFuncPtr appNameCallbackPtr() const { return m_appNameCallback; }
    void setAppNameCallback(AppNameChangeFuncPtr callback) { m_appNameCallback = callback; }

    // Built-in classes that a drawing's class section lists all the same, as the format
    // expects of objects without a fixed type number.
    bool listedInClassSection() const { return m_listed; }
    void setListedInClassSection(bool listed) { m_listed = listed; }

    // The parent's name while the parent is not registered yet; empty once linked.
    const std::wstring& pendingParentName() const { return m_pendingParent; }

private:
    friend void deleteAcRxClass(AcRxClass* cls);
    friend void acrxBuildClassHierarchy();
    friend AcRxClass* newAcRxClass(const ACHAR*, const ACHAR*, int, AcRxClass::Creator,
                                   const ACHAR*, const ACHAR*, AppNameChangeFuncPtr);

    std::wstring m_name;
    AcRxClass* m_parent;
    Creator m_creator;
    std::wstring m_dxfName;
    std::wstring m_appName;
    int m_proxyFlags;
    int m_dwgVersion = 0;
    int m_maintenanceVersion = 0;
    bool m_builtIn;
    bool m_registered = true;
    bool m_listed = false;
    AppNameChangeFuncPtr m_appNameCallback = nullptr;
    std::wstring m_pendingParent;
};

// Registers a class of an application under its parent's name. A class of that name that
// is already registered is returned as it is. A parent not registered yet is linked by
// acrxBuildClassHierarchy once it is.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxClass::Creator creator, const ACHAR* dxfName, const ACHAR* appName,
                        AppNameChangeFuncPtr appNameCallback = nullptr);
// Takes an application's class out of the registry; the descriptor stays valid.
void deleteAcRxClass(AcRxClass* cls);
// Links the classes registered before their parents to them.
void acrxBuildClassHierarchy();

// The registered class of that name or DXF name, or null.
AcRxClass* acrxFindClass(const ACHAR* className);
AcRxClass* acrxFindClassByDxfName(const ACHAR* dxfName);

namespace platform::db {

// Registers a class of the drawing interface itself; called once per class.
AcRxClass* RegisterBuiltInClass(const ACHAR* name, AcRxClass* parent, AcRxClass::Creator creator,
                                const ACHAR* dxfName);

template <class T>
AcRxObject* CreateObject() {
    return new T;
}

}  // namespace platform::db

// The members every class of the interface declares.
#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                       \
public:                                                                        \
    static AcRxClass* desc();                                                  \
    static CLASS_NAME* cast(const AcRxObject* object) {                        \
        return object != nullptr && object->isKindOf(CLASS_NAME::desc())       \
                   ? static_cast<CLASS_NAME*>(const_cast<AcRxObject*>(object)) \
                   : nullptr;                                                  \
    }                                                                          \
    AcRxClass* isA() const override;                                           \
    static void rxInit();                                                      \
    static void rxInit(AppNameChangeFuncPtr appNameCallback)

// An application's class: registered by rxInit, found by desc while registered.
#define ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, \
                                DXF_NAME, APP)                                                     \
    AcRxClass* CLASS_NAME::desc() {                                                                \
        static AcRxClass* found = nullptr;                                                         \
        if (found == nullptr || !found->isRegistered()) found = acrxFindClass(_T(#CLASS_NAME));    \
        return found;                                                                              \
    }                                                                                              \
    AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }                              \
    void CLASS_NAME::rxInit() { CLASS_NAME::rxInit(nullptr); }                                     \
    void CLASS_NAME::rxInit(AppNameChangeFuncPtr appNameCallback) {                                \
        AcRxClass* cls = newAcRxClass(_T(#CLASS_NAME), PARENT_CLASS::desc()->name(), PROXY_FLAGS,  \
                                      &platform::db::CreateObject<CLASS_NAME>, _T(#DXF_NAME),      \
                                      _T(#APP), appNameCallback);                                  \
        if (cls != nullptr) cls->setClassVersion(DWG_VERSION, MAINT_VERSION);                      \
    }

// A class of the drawing interface itself, registered the first time it is asked for.
#define ACDB_DEFINE_BUILTIN_CLASS(CLASS_NAME, PARENT_CLASS, DXF_NAME, CREATOR) \
    AcRxClass* CLASS_NAME::desc() {                                            \
        static AcRxClass* const cls = platform::db::RegisterBuiltInClass(      \
            _T(#CLASS_NAME), PARENT_CLASS::desc(), CREATOR, DXF_NAME);         \
        return cls;                                                            \
    }                                                                          \
    AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }          \
    void CLASS_NAME::rxInit() { CLASS_NAME::desc(); }                          \
    void CLASS_NAME::rxInit(AppNameChangeFuncPtr) { CLASS_NAME::desc(); }

#define ACDB_DEFINE_CLASS(CLASS_NAME, PARENT_CLASS, DXF_NAME)     \
    ACDB_DEFINE_BUILTIN_CLASS(CLASS_NAME, PARENT_CLASS, DXF_NAME, \
                              &platform::db::CreateObject<CLASS_NAME>)
#define ACDB_DEFINE_ABSTRACT_CLASS(CLASS_NAME, PARENT_CLASS) \
    ACDB_DEFINE_BUILTIN_CLASS(CLASS_NAME, PARENT_CLASS, L"", nullptr)
