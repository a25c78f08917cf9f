/*
 * Registers and removes the reactors' run-time class by name. The descriptor is looked up at each
 * call and not cached, so it is null before registration and after removal.
 */
#include "warmline/module/ReactorClass.h"

#include "warmline/shell/LogFile.h"

namespace wl {

namespace {
constexpr const wchar_t* kClassName = L"CKestBaseReactorWL";
}

AcRxClass* CKestBaseReactorWL::desc() { return acrxFindClass(kClassName); }

AcRxClass* CKestBaseReactorWL::isA() const { return desc(); }

void RegisterClasses() {
    // Reactors are made by the collections themselves, never by the class.
    if (CKestBaseReactorWL::desc() == nullptr)
        newAcRxClass(kClassName, AcDbEntityReactor::desc()->name(), 0, nullptr, L"", L"Warmline");
    WriteLog(GetLogFile(), L"DBX Classes register.");
}

void UnregisterClasses() {
    // A class already gone is skipped, so a second call only writes to the log.
    if (AcRxClass* cls = CKestBaseReactorWL::desc()) deleteAcRxClass(cls);
    WriteLog(GetLogFile(), L"DBX Classes unregister.");
}

}  // namespace wl
