/*
 * Runs the dialogue in which the user builds a set of entities, and keeps the set remembered for a
 * later one. SelectObjects reads one answer at a time, turns it into a list of found ids and hands
 * that to Add or Remove, depending on the mode. Windows and picks share one SelectionCandidates
 * per dialogue, which reads the current space once, while ALL and Last walk the space anew.
 * SelectObjects does not store its result for Previous: a caller that wants that must pass it to
 * RememberSelection.
 */
#include "platform/ed/selection/ObjectSelection.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/Input.h"
#include "platform/ed/selection/EntityPick.h"
#include "platform/ed/selection/SelectionGeometry.h"

namespace platform::ed {

namespace {

// One list for the whole process, made at first use. It holds ids, some of which may be erased by
// the time they are recalled; Add drops those.
std::vector<AcDbObjectId>& Previous() {
    static std::vector<AcDbObjectId> previous;
    return previous;
}

// The current space's entities with their extents, read at a selection's first window or
// pick and kept for its others: nothing changes the drawing while they are typed, and reading
// every entity's extents for each would grow with windows or picks times entities.
class SelectionCandidates {
public:
    // The window is a polygon in world coordinates. Found ids keep drawing order, since the
    // candidates are in that order.
    std::vector<AcDbObjectId> InWindow(const std::vector<AcGePoint3d>& window, bool crossing) {
        std::vector<AcDbObjectId> found;
        for (const Candidate& candidate : Entities())
            if (crossing ? CrossesPolygon(*candidate.entity, candidate.box, window)
                         : InsidePolygon(*candidate.entity, candidate.box, window))
                found.push_back(candidate.id);
        return found;
    }
    // The topmost entity picked at a point of the current UCS, as TopmostEntityAt takes it.
    std::vector<AcDbObjectId> At(const ads_point point) {
        const PickBox pick(UcsToWorld(point));
        const auto& entities = Entities();
        // Walks from the last drawn entity backwards, so the first hit is the topmost and the rest
        // need no test. The stored extents let the pick box reject far entities cheaply.
        for (auto candidate = entities.rbegin(); candidate != entities.rend(); ++candidate)
            if (pick.Hits(*candidate->entity, candidate->box)) return {candidate->id};
        return {};
    }

private:
    struct Candidate {
        AcDbObjectId id;
        // Not owned and not held open, so it is good only while the drawing stays unchanged; that
        // is why the candidates live no longer than one dialogue or one InWindow call.
        const AcDbEntity* entity;
        std::optional<AcDbExtents> box;
    };

    // Fills the list on the first call and returns the same one afterwards. What does not cast to
    // an entity is left out.
    const std::vector<Candidate>& Entities() {
        if (m_entities) return *m_entities;
        m_entities.emplace();
        for (const AcDbObjectId& id : CurrentSpaceEntities())
            if (const auto* entity = AcDbEntity::cast(id.stub()->object()))
                m_entities->push_back({id, entity, ExtentsOf(*entity)});
        return *m_entities;
    }

    // Without a value means not read yet; an empty list means read with nothing there, so an empty
    // space is not read again.
    std::optional<std::vector<Candidate>> m_entities;
};

// "W" takes what lies inside the two corners typed next, "C" also what meets the window.
bool AskWindow(bool crossing, SelectionCandidates& candidates, std::vector<AcDbObjectId>& found) {
    ads_point first = {0, 0, 0};
    ads_point second = {0, 0, 0};
    // The first corner is the base point of the second prompt. False means a corner was not given,
    // which ends the whole dialogue; a window that catches nothing still answers true, so the user
    // can try again.
    if (acedGetPoint(nullptr, L"\nSpecify first corner: ", first) != RTNORM ||
        acedGetPoint(first, L"\nSpecify opposite corner: ", second) != RTNORM)
        return false;
    found = candidates.InWindow(WindowPolygon(first, second), crossing);
    if (found.empty()) acutPrintf(L"\n0 found");
    return true;
}

// The difference between the two counts is what gets told in brackets, and nothing is added when
// they are equal.
void Report(size_t found, size_t counted, const ACHAR* what) {
    acutPrintf(L"\n%d found", static_cast<int>(found));
    if (counted < found) acutPrintf(L" (%d %s)", static_cast<int>(found - counted), what);
}

// Appends in the order found, so the chosen set keeps the order of the user's answers. An empty
// accept lets everything in.
void Add(std::vector<AcDbObjectId>& chosen, const std::vector<AcDbObjectId>& found,
         const std::function<bool(const AcDbObjectId&)>& accept) {
    size_t added = 0;
    size_t filtered = 0;
    // ALL finds every entity of the drawing: a walk of the chosen for each would grow with
    // the square of them.
    std::unordered_set<AcDbObjectId> held(chosen.begin(), chosen.end());
    for (const AcDbObjectId& id : found) {
        if (!id.isValid() || id.isErased() || held.contains(id)) continue;
        if (accept && !accept(id)) {
            ++filtered;
            continue;
        }
        chosen.push_back(id);
        // Entered at once, so an id that occurs twice within the same found list is also added
        // once.
        held.insert(id);
        ++added;
    }
    // Filtered entities are counted in, or they would be told as duplicates. With 5 found, 2 of
    // them chosen before, 1 refused and 2 added, counted is 3 and the line reads "5 found (2
    // duplicate), 1 filtered out".
    Report(found.size(), added + filtered, L"duplicate");
    if (filtered > 0) acutPrintf(L", %d filtered out", static_cast<int>(filtered));
}

void Remove(std::vector<AcDbObjectId>& chosen, const std::vector<AcDbObjectId>& found) {
    const std::unordered_set<AcDbObjectId> gone(found.begin(), found.end());
    const size_t before = chosen.size();
    std::erase_if(chosen, [&gone](const AcDbObjectId& id) { return gone.contains(id); });
    // Counts what really left the set: 4 found of which 3 were chosen reads "4 found, 3 removed".
    const size_t removed = before - chosen.size();
    acutPrintf(L"\n%d found, %d removed", static_cast<int>(found.size()),
               static_cast<int>(removed));
}

// Whether the entity's layer is open and says so; false for what has no layer to ask.
bool LayerSays(const AcDbObjectId& id, bool (*says)(const AcDbLayerTableRecord&)) {
    const auto* entity = AcDbEntity::cast(id.stub()->object());
    if (entity == nullptr) return false;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForRead);
    return layer.openStatus() == Acad::eOk && says(*layer);
}

bool OnHiddenLayer(const AcDbObjectId& id) {
    return LayerSays(
        id, [](const AcDbLayerTableRecord& layer) { return layer.isFrozen() || layer.isOff(); });
}

// What "ALL" takes: the current space without what frozen layers hide; layers that are only
// off or locked keep their entities.
std::vector<AcDbObjectId> AllSelectable() {
    std::vector<AcDbObjectId> entities = CurrentSpaceEntities();
    std::erase_if(entities, OnFrozenLayer);
    return entities;
}

}  // namespace

// Starts from an empty set. On RTCAN the entities gathered so far are still in chosen, so callers
// must go by the status.
int SelectObjects(std::vector<AcDbObjectId>& chosen, const SelectionPrompts& prompts) {
    chosen.clear();
    bool removing = false;
    SelectionCandidates candidates;
    for (;;) {
        ACHAR answer[512] = {};
        const std::wstring& prompt = removing ? prompts.remove : prompts.select;
        // The 1 lets the answer contain spaces, so Enter and not the space bar ends it.
        if (acedGetString(1, prompt.c_str(), answer) != RTNORM) return RTCAN;
        const std::wstring option = KestUpper(answer);
        if (option.empty()) break;
        std::vector<AcDbObjectId> found;
        if (option == L"ALL") {
            found = AllSelectable();
        } else if (option == L"L" || option == L"LAST") {
            if (const AcDbObjectId last = LastEntity(); !last.isNull()) found.push_back(last);
        } else if (option == L"W" || option == L"WINDOW" || option == L"C" ||
                   option == L"CROSSING") {
            // A command with a window of its own (STRETCH's) takes the letter first.
            const bool taken = prompts.other && prompts.other(answer, found);
            // The first letter tells the two apart: C and CROSSING start with C, W and WINDOW do
            // not. When the command's own handler took the answer, found already holds its result
            // and no corners are asked.
            if (!taken && !AskWindow(option.front() == L'C', candidates, found)) return RTCAN;
        } else if (option == L"P" || option == L"PREVIOUS") {
            found = Previous();
        } else if (option == L"R" || option == L"REMOVE") {
            removing = true;
            continue;
        } else if (option == L"A" || option == L"ADD") {
            removing = false;
            continue;
        } else if (ads_point point = {0, 0, 0}; ParseTypedPoint(answer, point)) {
            found = candidates.At(point);
            if (found.empty()) acutPrintf(L"\n0 found");
        } else if (!prompts.other || !prompts.other(answer, found)) {
            acutPrintf(
                L"\n*Invalid selection*\nExpects a point or "
                L"Window/Last/Crossing/ALL/Previous/Add/Remove");
            continue;
        }
        if (found.empty()) continue;
        if (removing)
            Remove(chosen, found);
        else
            Add(chosen, found, prompts.accept);
        // An answer whose entities were all filtered out leaves chosen empty, so a single choice
        // asks again.
        if (prompts.single && !chosen.empty()) break;
    }
    return chosen.empty() ? RTNONE : RTNORM;
}

std::vector<AcDbObjectId> InWindow(const std::vector<AcGePoint3d>& window, bool crossing) {
    // A fresh candidate list for each call, so changes made to the drawing between calls are seen.
    return SelectionCandidates().InWindow(window, crossing);
}

bool OnFrozenLayer(const AcDbObjectId& id) {
    return LayerSays(id, [](const AcDbLayerTableRecord& layer) { return layer.isFrozen(); });
}

// Returns an empty list when there is no working database or its current space cannot be opened.
std::vector<AcDbObjectId> CurrentSpaceEntities() {
    std::vector<AcDbObjectId> entities;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return entities;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return entities;
    for (const AcDbObjectId& id : space->entityIds())
        if (id.isValid() && !id.isErased()) entities.push_back(id);
    return entities;
}

AcDbObjectId LastEntity() {
    const std::vector<AcDbObjectId> entities = CurrentSpaceEntities();
    // Searches from the end for the first entity not on a hidden layer; locked layers do not
    // matter here.
    const auto last = std::find_if_not(entities.rbegin(), entities.rend(), OnHiddenLayer);
    return last == entities.rend() ? AcDbObjectId() : *last;
}

const std::vector<AcDbObjectId>& PreviousSelection() { return Previous(); }

void RememberSelection(const std::vector<AcDbObjectId>& chosen) { Previous() = chosen; }

}  // namespace platform::ed
