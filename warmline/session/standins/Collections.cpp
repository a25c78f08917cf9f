#include "warmline/session/standins/Collections.h"

namespace wl::plan {

// No stand-in trace has section labels, so nothing is watched; a label the drawing brings
// in is taken without complaint.
void CTraceSectionReactor::GetObjectIds(AcDbObjectIdArray&) {}
bool CTraceSectionReactor::HasData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::UpdateData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::AddData(const AcDbObjectId&) { return true; }
bool CTraceSectionReactor::EraseData(const AcDbObjectId&) { return true; }
bool CTraceSectionReactor::GetObjectHint(const AcDbObjectId&, CString&) { return false; }
CString CTraceSectionReactor::GetClassName() const { return CString(L"CTraceSectionReactor"); }

}  // namespace wl::plan

namespace wl::profile {

CProfBoreholeCollection::CProfBoreholeCollection(const IObjectCache& cache) {
    SetDriver(new CStandInDriver<CProfBorehole>);
    SetLoader(new CCacheLoader<CProfBorehole>(&cache));
}

}  // namespace wl::profile
