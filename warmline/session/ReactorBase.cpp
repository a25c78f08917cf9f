#include "warmline/session/ReactorBase.h"

#include "warmline/shell/LogFile.h"

namespace wl {

namespace {
constexpr const wchar_t* kClassName = L"CKestBaseReactorWL";
}

AcRxClass* CKestBaseReactorWL::desc() { return acrxFindClass(kClassName); }

AcRxClass* CKestBaseReactorWL::isA() const { return desc(); }

CKestBaseReactorWL::~CKestBaseReactorWL() = default;

bool CKestBaseReactorWL::ConnectObject(const AcDbObjectId&, bool) { return false; }
bool CKestBaseReactorWL::DisconnectAll() { return true; }
bool CKestBaseReactorWL::ConnectAll() { return false; }
bool CKestBaseReactorWL::IsConnected(const AcDbObjectId&) const { return false; }
void CKestBaseReactorWL::RecordRestored(const AcDbObjectId&) {}
void CKestBaseReactorWL::RecordModified(const AcDbObjectId&) {}
void CKestBaseReactorWL::RecordErased(const AcDbObjectId&) {}
int CKestBaseReactorWL::GetChangesCount() const { return 0; }
bool CKestBaseReactorWL::Apply() { return false; }
void CKestBaseReactorWL::erased(const AcDbObject*, Adesk::Boolean) {}
void CKestBaseReactorWL::modified(const AcDbObject*) {}
void CKestBaseReactorWL::unappended(const AcDbObject*) {}
void CKestBaseReactorWL::reappended(const AcDbObject*) {}
void CKestBaseReactorWL::objectClosed(const AcDbObjectId) {}
void CKestBaseReactorWL::modifiedGraphics(const AcDbEntity*) {}
void CKestBaseReactorWL::Record(AcDbObjectIdArray&, const AcDbObjectId&) {}

void RegisterClasses() {
    // Reactors are made by the collections themselves, never by the class.
    if (CKestBaseReactorWL::desc() == nullptr)
        newAcRxClass(kClassName, AcDbEntityReactor::desc()->name(), 0, nullptr, L"", L"Warmline");
    WriteLog(GetLogFile(), L"DBX Classes register.");
}

void UnregisterClasses() {
    if (AcRxClass* cls = CKestBaseReactorWL::desc()) deleteAcRxClass(cls);
    WriteLog(GetLogFile(), L"DBX Classes unregister.");
}

}  // namespace wl
