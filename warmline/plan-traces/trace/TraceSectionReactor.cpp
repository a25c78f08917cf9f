// PLACEHOLDER: the stand-in until the trace family lands.
#include "warmline/plan-traces/trace/TraceSectionReactor.h"

namespace wl::plan {

void CTraceSectionReactor::GetObjectIds(AcDbObjectIdArray&) {}
bool CTraceSectionReactor::HasData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::UpdateData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::AddData(const AcDbObjectId&) { return true; }
bool CTraceSectionReactor::EraseData(const AcDbObjectId&) { return true; }
bool CTraceSectionReactor::GetObjectHint(const AcDbObjectId&, CString&) { return false; }
CString CTraceSectionReactor::GetClassName() const { return CString(L"CTraceSectionReactor"); }

}  // namespace wl::plan
