/*
 * Lets the plan editors use the drawing from a dialog: one function gathers the ids of picked
 * trace segments, the other zooms to an entity and hides the dialog while it is looked at.
 */
#include "warmline/plan-traces/editor/EntityView.h"

#include "platform/ed/CurrentView.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/FilterChain.h"
#include "plinth/database/DocLocker.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/view/Highlighting.h"
#include "plinth/view/Zoom.h"

namespace wl::plan {

namespace {

// The least side of the square a shown object is zoomed to.
constexpr double kZoomSide = 70.0;

}  // namespace

ArxDbgSelSet::SelSetStatus SelectTraceSegments(const wchar_t* prompt,
                                               std::vector<AcDbObjectId>& picked) {
    FilterChain filter;
    filter.add(0, L"LWPOLYLINE,LINE");
    // Group code 1001 names an extended data application, so lines and polylines without WL_TRACE
    // data cannot be picked.
    filter.add(1001, L"WL_TRACE");
    ArxDbgSelSet selection;
    ArxDbgSelSet::SelSetStatus status = ArxDbgSelSet::kSsReject;
    while (status == ArxDbgSelSet::kSsReject)
        status = selection.userSelect(prompt, nullptr, filter.chain(), false);
    // Cleared whatever the status, so a cancelled pick never leaves the caller with ids from
    // before.
    picked.clear();
    if (status != ArxDbgSelSet::kSsOk) return status;
    AcArray<AcDbObjectId> ids;
    selection.asArray(ids);
    for (const AcDbObjectId& id : ids) picked.push_back(id);
    return status;
}

void ShowEntity(CAdUiBaseDialog& dialog, const AcDbObjectId& id) {
    const cmnAcadDB::CDocLocker lock;
    // Needs a name to live until the return: the highlight has to last through ShowDrawing.
    const cmnAcadDB::CHighliteEntity highlighted(id);
    AcDbExtents extents;
    // Without extents there is nothing to zoom to, and the dialog stays on screen.
    if (!cmnTransformFuncs::getEntityUcsExtents(id, extents)) return;
    cmnAcadDB::zoomBestSize(extents, kZoomSide, -1, false);
    acedUpdateDisplay();
    ShowDrawing(dialog);
}

}  // namespace wl::plan
