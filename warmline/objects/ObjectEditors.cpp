/*
 * Opens an editor for a polyline, a block reference or a line, given by id or taken from the
 * implied selection. Each function resolves the id, sets up its scoped lockers and offers the
 * object to collections of the current drawing. The first collection that accepts ends the search;
 * if none does, a standard AutoCAD command is posted instead. The command functions at the end
 * lead into the same path without an id.
 */
#include "warmline/objects/ObjectEditors.h"

#include "platform/ed/DocManager.h"
#include "plinth/database/DocLocker.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/module/App.h"
#include "warmline/objects/ImpliedObject.h"
#include "warmline/plan-commands/devices/DeviceCommand.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/pump/PumpPlantCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/thermal/CameraCollection.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"

namespace wl {

namespace {

// The id given, else the implied object's; false when there is none.
bool ResolveObject(AcDbObjectId& id) {
    // A given id wins over the selection. The second test is still needed, because
    // GetImpliedObject also returns true when nothing is picked and then leaves the id null.
    if (id.isNull() && !GetImpliedObject(id)) return false;
    return !id.isNull();
}

// The text is only queued, so the command starts after the caller has returned and its scoped
// lockers are gone. The space that ends each text acts as Enter.
void PostCommand(const wchar_t* text) {
    acDocManager->sendStringToExecute(acDocManager->curDocument(), text, true, false, true);
}

// The block kinds in the order they are asked: the first that holds the block edits it.
bool SessionEditsBlock(CWLDraft& draft, const AcDbObjectId& id) {
    // A block kind missing from this chain would fall through to the device properties and then to
    // _bedit.
    return draft.GetMarkPointCollection().EditObject(id) ||
           draft.GetIntersectCollection().EditObject(id) ||
           draft.GetPumpPlantCollection().EditObject(id) ||
           draft.GetSLSupportCollection().EditObject(id) ||
           draft.GetSourcePointCollection().EditObject(id) ||
           draft.GetConsumerPointCollection().EditObject(id) ||
           draft.GetCharPointCollection().EditObject(id) ||
           draft.GetFixedSupportCollection().EditObject(id) ||
           draft.GetCompensatorCollection().EditObject(id) ||
           draft.GetCameraCollection().EditObject(id) ||
           draft.GetOverfallCollection().EditObject(id) ||
           draft.GetTraceCutCollection().EditObject(id) ||
           draft.GetProfValveCollection().EditObject(id) ||
           draft.GetProfObjectCollection().EditObject(id);
}

}  // namespace

void EditPolylineObject(AcDbObjectId id) {
    if (!ResolveObject(id)) return;
    const cmnAcadDB::CLayerUnlocker unlocker;
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    // Of the collections only the cross-sections are asked about a polyline. Without a current
    // drawing the function goes straight to _pedit.
    if (draft != nullptr && draft->GetTraceCutCollection().EditObject(id)) return;
    PostCommand(L"_pedit ");
}

void EditBlockRefObject(AcDbObjectId id) {
    if (!ResolveObject(id)) return;
    // Declared before the layer unlocker and so destroyed after it: the document lock covers the
    // unlocker's whole life.
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    if (draft != nullptr && SessionEditsBlock(*draft, id)) return;
    // Devices are asked last and need no current drawing here, so this step also runs when the
    // session is missing.
    if (!ShowDeviceProperties(id)) PostCommand(L"_bedit ");
}

void EditLineObject(AcDbObjectId id) {
    if (!ResolveObject(id)) return;
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    CWLDraft* draft = GetApp()->GetCurrentDraft();
    // A line is tried as a trace segment first, then as part of a cross-section; a missing drawing
    // skips both.
    if (draft != nullptr && (draft->GetTraceCollection().EditSegment(id) ||
                             draft->GetTraceCutCollection().EditObject(id)))
        return;
    PostCommand(L"_properties ");
}

void EditPolylineCommand() { EditPolylineObject(); }
void EditBlockRefCommand() { EditBlockRefObject(); }
void EditLineCommand() { EditLineObject(); }

}  // namespace wl
