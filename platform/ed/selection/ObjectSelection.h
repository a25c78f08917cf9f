#pragma once
// Choosing objects at the "Select objects:" prompt of the editing commands: a point
// ("x,y[,z]", current UCS) picks the topmost entity there, "ALL" takes every entity of the
// current space but those on frozen layers, "L" (Last) the last one added, "P" (Previous) the set
// the last editing command worked on, "W" (Window) what lies inside the two corners typed next
// and "C" (Crossing) also what meets that window; "R" (Remove) turns to taking chosen objects
// out again, "A" (Add) back to adding; an empty answer ends the choice.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point3d.h"

namespace platform::ed {

struct SelectionPrompts {
    std::wstring select = L"\nSelect objects: ";
    std::wstring remove = L"\nRemove objects: ";
    // The choice ends with the first answer that finds something.
    bool single = false;
    // Whether a found entity may join; the others are told as filtered out.
    std::function<bool(const AcDbObjectId&)> accept;
    // Offered the answers the prompt does not know; true when it took one, with what it
    // found to add.
    std::function<bool(const std::wstring& answer, std::vector<AcDbObjectId>& found)> other;
};

// RTNORM with the chosen entities (none chosen is RTNONE), RTCAN when cancelled.
int SelectObjects(std::vector<AcDbObjectId>& chosen, const SelectionPrompts& prompts = {});
// The entities of the current space, in drawing order.
std::vector<AcDbObjectId> CurrentSpaceEntities();
// Those of them inside the world polygon, or with `crossing` also those meeting its outline.
std::vector<AcDbObjectId> InWindow(const std::vector<AcGePoint3d>& window, bool crossing);
// Whether the entity lies on a frozen layer, which hides it from "ALL".
bool OnFrozenLayer(const AcDbObjectId& id);
// The last entity of the current space that can be seen: one on a frozen or off layer is passed
// over; null when none is left.
AcDbObjectId LastEntity();
// What the last editing command worked on.
const std::vector<AcDbObjectId>& PreviousSelection();
// Remembers the set for "Previous".
void RememberSelection(const std::vector<AcDbObjectId>& chosen);

}  // namespace platform::ed
