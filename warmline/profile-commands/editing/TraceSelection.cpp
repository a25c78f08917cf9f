/*
 * Turns a free selection of polylines into trace ids: each picked line is looked up in the trace
 * collection, which makes its trace current, and the id of that trace, not of the line picked, is
 * collected.
 */
#include "warmline/profile-commands/editing/TraceSelection.h"

#include "plinth/interact/SelSet.h"
#include "warmline/profile-trace/TraceCollection.h"

namespace wl::profile {

bool SelectTraces(const CString& prompt, CProfTraceCollection& traces, AcDbObjectIdArray& ids) {
    resbuf* filter = nullptr;
    // No filter by application: the channel lines carry none.
    ArxDbgSelSet::getFilter(filter, {L"LWPOLYLINE"}, {}, {});
    ArxDbgSelSet selection;
    const ArxDbgSelSet::SelSetStatus status = selection.userSelect(prompt, L"", filter, false);
    acutRelRb(filter);
    AcDbObjectIdArray chosen;
    if (status == ArxDbgSelSet::kSsOk) selection.asArray(chosen);
    const int before = ids.length();
    for (const AcDbObjectId& id : chosen) {
        if (!traces.FindWithChannelLines(id)) continue;
        const AcDbObjectId trace = traces.GetCurrent()->getObjectId();
        if (!ids.contains(trace)) ids.append(trace);
    }
    // Ids passed in by the caller stay, so success means growth: picking only traces already
    // listed gives false.
    return ids.length() > before;
}

}  // namespace wl::profile
