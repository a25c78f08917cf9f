/*
 * Numbers the drawing's fixed supports and opens their edits. A new name is worked out from the
 * supports present at the call, with no counter kept, so two calls without a new support between
 * them give the same name.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"

#include <algorithm>

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportDriver.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportPropDlg.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

CFixedSupportCollection::CFixedSupportCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CFixedSupportDriver) {}

// Starting from 0 makes the first support of an empty drawing number 1.
int CFixedSupportCollection::GetMaxNumber() const {
    int greatest = 0;
    for (const Pointer& support : m_objects)
        greatest = std::max(greatest, support->GetInfo().GetNumber());
    return greatest;
}

void CFixedSupportCollection::GetNextName(CString& name) const {
    // With supports 3 and 7 the number is 8. The cast is needed because Format takes variadic
    // arguments and %s expects a plain character pointer; the temporary string lives until the
    // call ends.
    name.Format(L"%s%d",
                static_cast<const wchar_t*>(
                    OptionValue<CString>(L"fixed-support-opt", L"fixed-support-prefix")),
                GetMaxNumber() + 1);
}

bool CFixedSupportCollection::EditInfo(FixedSupportInfo& info) {
    return ShowFixedSupportPropDlg(*this, info);
}

bool CFixedSupportCollection::EditObject(const AcDbObjectId& id) {
    return EditOnTrace(*this, id, [](const FixedSupportInfo&) { return 0.0; });
}

}  // namespace wl::plan
