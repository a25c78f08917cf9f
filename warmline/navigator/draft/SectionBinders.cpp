// The profile, cross-section and diagram sections.

#include <map>

#include "platform/ui/controls/TreeCtrl.h"
#include "plinth/module/GeConversions.h"
#include "warmline/navigator/ItemKinds.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/DraftObjects.h"
#include "warmline/navigator/draft/SectionRows.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"

namespace wl {

// The rows come from the function the section's binder was constructed with, so one filler serves
// all sections; without a grid or a drawing nothing is written.
void CSectionPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid != nullptr && m_draft != nullptr) m_rows(*m_draft, grid);
}

CProfBinder::CProfBinder() : CSectionBinder(kProfilesItem, kProfilesItem, GeneralRows) {}

// Puts every frame under the section's item, then each profile object under the frame it names as
// its profile. The frames must come first, since the objects are matched against the table of
// placed frames.
bool CProfBinder::FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) {
    if (m_draft == nullptr) return false;
    std::map<HTREEITEM, const CKestObject*> profiles;
    ForEachBinder(m_draft->GetProfObjectCollection(), [&](profile::CProfObject& frame) {
        if (const HTREEITEM placed = InsertObjectItem(tree, item, &frame))
            profiles.emplace(placed, &frame);
    });
    ForEachProfileObject(*m_draft, [&](auto& object) {
        bool placed = false;
        // The table is keyed by item, so the frame is searched for among the values, by address.
        // The insertion stands left of the ||, so it is carried out whatever placed already holds.
        for (const auto& [frameItem, frame] : profiles)
            if (object.GetProfile() == frame)
                placed = InsertObjectItem(tree, frameItem, &object) != nullptr || placed;
        // Reached when the object's frame has no item or the tree refused the object; without a
        // lost-objects item the object is not shown.
        if (!placed && lostItem != nullptr) InsertObjectItem(tree, lostItem, &object);
    });
    return true;
}

CTraceCutBinder::CTraceCutBinder() : CSectionBinder(kTraceCutsKind, kTraceCutsItem, GeneralRows) {}

namespace {

// The vector is taken by reference because each item keeps the address of its device: copies would
// leave the items pointing at dead objects, and so would a vector that is reallocated while the
// items exist. A device without parameters gets no item.
void PlaceDevices(CTreeCtrl* tree, HTREEITEM parent, std::vector<TraceCutDevice>& devices) {
    for (TraceCutDevice& device : devices)
        if (!device.parameters.empty()) InsertObjectItem(tree, parent, &device);
}

}  // namespace

// Nets for which IsNotSupport() is false are skipped together with their devices. Building devices
// belong to no net and go directly under the given item, after the nets.
void PlaceTraceCutProject(CTreeCtrl* tree, HTREEITEM item, CTraceCutProject& project) {
    for (TraceCutNetProp& net : project.GetNets()) {
        if (!net.IsNotSupport()) continue;
        if (const HTREEITEM netItem = InsertObjectItem(tree, item, &net))
            PlaceDevices(tree, netItem, net.GetDevices());
    }
    PlaceDevices(tree, item, project.GetBuildingDevices());
}

// Runs over the cuts twice: the first pass makes the items of all cuts, the second fills each with
// its project's nets and devices. A cut whose item the tree refused is missing from the table and
// is tried again under the lost-objects item, without its contents.
bool CTraceCutBinder::FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) {
    if (m_draft == nullptr) return false;
    std::map<HTREEITEM, CTraceCutObj*> cuts;
    ForEachBinder(m_draft->GetTraceCutCollection(), [&](CTraceCutObj& cut) {
        if (const HTREEITEM placed = InsertObjectItem(tree, item, &cut)) cuts.emplace(placed, &cut);
    });
    ForEachBinder(m_draft->GetTraceCutCollection(), [&](CTraceCutObj& cut) {
        bool placed = false;
        for (const auto& [cutItem, held] : cuts)
            if (held == &cut) {
                PlaceTraceCutProject(tree, cutItem, *cut.GetProject());
                placed = true;
            }
        if (!placed && lostItem != nullptr) InsertObjectItem(tree, lostItem, &cut);
    });
    return true;
}

CSchemeBinder::CSchemeBinder() : CSectionBinder(kSchemeItem, kSchemeItem, GeneralRows) {}

// A diagram object lies on a net when its first insert position lies on the net's axis; the
// objects answer no binder's test of their own.
bool CSchemeBinder::FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) {
    // A missing item is a failure, while a missing drawing only means an empty section and still
    // gives true.
    if (item == nullptr) return false;
    if (m_draft == nullptr) return true;
    TraceTable axes;
    ForEachBinder(m_draft->GetSchNetCollection(), [&](scheme::CSchNet& net) {
        if (const HTREEITEM placed = InsertObjectItem(tree, item, &net)) {
            // The axis is a line of two points: a net from (0, 0) to (100, 0) enters the table as
            // just that one segment.
            AcGePoint2dArray ends;
            ends.append(kest::cad::ToAcGe(net.GetInfo().startPt));
            ends.append(kest::cad::ToAcGe(net.GetInfo().endPt));
            axes.emplace(placed, geometry::polyline2d(ends));
        }
    });
    ForEachSchemeObject(*m_draft, [&](auto& object) {
        // Uses the overload that takes a test. The qualified call runs CKestObject's own version
        // even where the object's class overrides it. The lambda holds the object by reference,
        // which is enough because it is used only during this call.
        PlaceObjectOnTraces(tree, axes, lostItem, &object,
                            [&object](const geometry::polyline2d& line) {
                                return object.CKestObject::IsObjectOnLine(line);
                            });
    });
    return true;
}

}  // namespace wl
