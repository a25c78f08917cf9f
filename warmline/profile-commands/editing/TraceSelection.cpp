#include "warmline/profile-commands/editing/TraceSelection.h"

#include "plinth/interact/SelSet.h"

namespace wl::profile {

bool SelectTraces(const CString& prompt, const CString& application, AcDbObjectIdArray& ids) {
    resbuf* filter = nullptr;
    ArxDbgSelSet::getFilter(filter, {L"LWPOLYLINE"}, {application}, {});
    ArxDbgSelSet selection;
    const ArxDbgSelSet::SelSetStatus status = selection.userSelect(prompt, L"", filter, false);
    acutRelRb(filter);
    const int before = ids.length();
    if (status == ArxDbgSelSet::kSsOk) selection.asArray(ids);
    return ids.length() > before;
}

}  // namespace wl::profile
