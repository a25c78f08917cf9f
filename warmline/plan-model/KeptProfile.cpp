/*
 * Copies the four parts of a built profile in and out as one set, and clears them together so that
 * none outlives the others.
 */
#include "warmline/plan-model/KeptProfile.h"

namespace wl {

void CKeptProfile::Keep(const CString& name, const AcArray<AcGePoint2d>& points,
                        const CProfInfo& info, const CPlanModel& model) {
    m_name = name;
    m_points = points;
    m_info = info;
    m_model = model;
}

void CKeptProfile::Get(CString& name, AcArray<AcGePoint2d>& points, CProfInfo& info,
                       CPlanModel& model) const {
    name = m_name;
    points = m_points;
    info = m_info;
    model = m_model;
}

void CKeptProfile::Reset() {
    m_name.Empty();
    m_points.setLogicalLength(0);
    m_info = CProfInfo();
    m_model = CPlanModel();
}

bool CKeptProfile::Forget(const CWLDraft* ending) {
    // A model that does not borrow the ending session leaves the kept profile untouched.
    if (!m_model.Borrows(ending)) return false;
    Reset();
    return true;
}

}  // namespace wl
