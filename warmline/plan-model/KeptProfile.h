#pragma once
// The last profile built, which the profile commands keep across commands: its name, path
// points, profile description and plan model. The model borrows drawing sessions, so it is let
// go when one of them ends.

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-model/PlanModel.h"

namespace wl {

class CWLDraft;

class CKeptProfile {
public:
    // Kept while it has a name.
    bool IsKept() const { return !m_name.IsEmpty(); }
    void Keep(const CString& name, const AcArray<AcGePoint2d>& points, const CProfInfo& info,
              const CPlanModel& model);
    void Get(CString& name, AcArray<AcGePoint2d>& points, CProfInfo& info, CPlanModel& model) const;
    void Reset();
    // Resets when the model borrows the ending session; true when it did.
    bool Forget(const CWLDraft* ending);

private:
    CString m_name;
    AcArray<AcGePoint2d> m_points{0, 8};
    CProfInfo m_info;
    CPlanModel m_model;
};

}  // namespace wl
