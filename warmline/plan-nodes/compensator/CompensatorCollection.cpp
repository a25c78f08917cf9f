/*
 * Numbers the compensators of a drawing and opens them for editing, on top of the base collection
 * and the driver handed to it. A new name comes from a scan of the held objects, not from a stored
 * counter.
 */
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"

#include <algorithm>

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/compensator/CompensatorDialogs.h"
#include "warmline/plan-nodes/compensator/CompensatorDriver.h"
#include "warmline/plan-traces/pattern/TraceEdit.h"

namespace wl::plan {

namespace {

double AlongTrace(const CompensatorInfo&) { return 0.0; }

}  // namespace

CCompensatorCollection::CCompensatorCollection(const IObjectCache& cache)
    : CPointCollection(cache, new CCompensatorDriver) {}

int CCompensatorCollection::GetMaxNumber() const {
    int greatest = 0;
    for (const Pointer& compensator : m_objects)
        greatest = std::max(greatest, compensator->GetInfo().GetNumber());
    return greatest;
}

void CCompensatorCollection::GetNextName(CString& name) const {
    // With numbers 2 and 7 the next is 8. The cast is needed because Format takes variable
    // arguments, where %s expects a pointer.
    name.Format(
        L"%s%d",
        static_cast<const wchar_t*>(OptionValue<CString>(L"p-compensator-opt", L"def-prefix")),
        GetMaxNumber() + 1);
}

bool CCompensatorCollection::ShowPropertiesDlg(CompensatorInfo& info) {
    return ShowCompensatorDialog(info);
}

bool CCompensatorCollection::EditCompensator(const AcDbObjectId& id) {
    return EditOnTrace(*this, id, &AlongTrace);
}

}  // namespace wl::plan
