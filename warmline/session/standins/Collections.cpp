#include "warmline/session/standins/Collections.h"

// Placeholders until the stand-ins are written.
namespace wl::plan {
void CTraceSectionReactor::GetObjectIds(AcDbObjectIdArray&) {}
bool CTraceSectionReactor::HasData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::UpdateData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::AddData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::EraseData(const AcDbObjectId&) { return false; }
bool CTraceSectionReactor::GetObjectHint(const AcDbObjectId&, CString&) { return false; }
CString CTraceSectionReactor::GetClassName() const { return CString(); }
}  // namespace wl::plan

namespace wl::profile {
CProfBoreholeCollection::CProfBoreholeCollection(const IObjectCache&) {}
}  // namespace wl::profile
