/*
 * Works out the names of a window's direct children from their rectangles. PlaceChildren takes one
 * snapshot of the children, with role, caption and innermost group box. NameControls then asks
 * Nearest for the neighbour on a side, and AsLabel drops that neighbour unless it is a static.
 * Naming runs in two passes, since a label above may be used only once the labels standing left of
 * some control are known. The passes share pointers into the snapshot vector, which must stay
 * unchanged while they run.
 */
#include "platform/ui/answers/ControlNames.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/windows/WindowStyles.h"
#include "platform/ui/windows/WindowText.h"

namespace platform::ui {

namespace {

// What a closed combo box adds to the height of its field.
constexpr LONG kComboBorders = 6;

// The role decides where a name comes from: kCaptioned uses its own text, kUncaptionedBox looks
// right and then left, kLabelled looks left and then above. kLabel and kGroup get no entry of
// their own.
enum class Role { kLabel, kGroup, kCaptioned, kUncaptionedBox, kLabelled };

struct Placed {
    HWND window = nullptr;
    RECT rect{};
    Role role = Role::kLabelled;
    std::wstring caption;
    bool shown = true;
    // Points into the same vector, so it is set only after the last push_back; growing or copying
    // the vector would leave it pointing at the old elements.
    const Placed* group = nullptr;  // the innermost group box holding it
};

DWORD Style(HWND window) { return static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)); }

bool IsBoxOrRadio(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

Role RoleOf(HWND window, const std::wstring& caption) {
    if (IsWindowClass(window, L"Static")) return Role::kLabel;
    if (!IsWindowClass(window, L"Button")) return Role::kLabelled;
    // Button types are numbers within the masked bits, not separate flags, so they are masked out
    // and compared whole.
    const DWORD type = Style(window) & BS_TYPEMASK;
    // Tested before the caption, or a group box with text would count as a captioned button.
    if (type == BS_GROUPBOX) return Role::kGroup;
    if (!caption.empty()) return Role::kCaptioned;
    return IsBoxOrRadio(type) ? Role::kUncaptionedBox : Role::kLabelled;
}

// Where the child stands as a user sees it; a combo box's list is dropped only when opened.
RECT RectIn(HWND parent, HWND child) {
    RECT rect{};
    ::GetWindowRect(child, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    for (POINT& corner : corners) ::ScreenToClient(parent, &corner);
    rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    if (IsWindowClass(child, L"ComboBox")) {
        // Item -1 asks for the height of the field itself. With top 40 and field 15 the bottom
        // becomes at most 61; an error result is negative and leaves the rectangle whole.
        const auto field =
            static_cast<LONG>(::SendMessageW(child, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
        if (field > 0) rect.bottom = std::min(rect.bottom, rect.top + field + kComboBorders);
    }
    return rect;
}

// Judged by the centre of `inner`, so a control that sticks out over the frame still belongs to
// the box.
bool Holds(const RECT& outer, const RECT& inner) {
    const LONG x = (inner.left + inner.right) / 2;
    const LONG y = (inner.top + inner.bottom) / 2;
    return x >= outer.left && x < outer.right && y >= outer.top && y < outer.bottom;
}

LONG Area(const RECT& rect) { return (rect.right - rect.left) * (rect.bottom - rect.top); }

// Strict comparisons: spans 10..20 and 20..30 only touch, and do not share a row.
bool SameRow(const RECT& a, const RECT& b) { return a.top < b.bottom && b.top < a.bottom; }
bool SameColumn(const RECT& a, const RECT& b) { return a.left < b.right && b.left < a.right; }
LONG CentreX(const RECT& rect) { return (rect.left + rect.right) / 2; }
LONG CentreY(const RECT& rect) { return (rect.top + rect.bottom) / 2; }

enum class Side { kLeft, kRight, kAbove };

// The control nearest to `of` on that side in its group box, whatever its kind: a label
// is only a label where nothing stands between.
const Placed* Nearest(const std::vector<Placed>& placed, const Placed& of, Side side) {
    const Placed* nearest = nullptr;
    LONG best = 0;
    for (const Placed& other : placed) {
        // `of` must be an element of `placed`, as it is recognised by address. Groups are compared
        // by pointer too, so two boxes with equal captions stay apart, and controls outside all
        // boxes match each other through null.
        if (&other == &of || !other.shown || other.role == Role::kGroup || other.group != of.group)
            continue;
        // Stays empty when `other` is not on the wanted side. A static ending at 60 before an edit
        // starting at 64 gives 4; a slight overlap gives a negative gap, which counts as nearer
        // still.
        std::optional<LONG> gap;
        if (side == Side::kLeft && SameRow(other.rect, of.rect) &&
            CentreX(other.rect) < of.rect.left)
            gap = of.rect.left - other.rect.right;
        if (side == Side::kRight && SameRow(other.rect, of.rect) &&
            CentreX(other.rect) > of.rect.right)
            gap = other.rect.left - of.rect.right;
        if (side == Side::kAbove && SameColumn(other.rect, of.rect) &&
            CentreY(other.rect) < of.rect.top)
            gap = of.rect.top - other.rect.bottom;
        // At one distance a control beside the label stands between as much as it does.
        const bool nearer =
            nearest == nullptr || (gap && *gap < best) ||
            (gap && *gap == best && nearest->role == Role::kLabel && other.role != Role::kLabel);
        // `gap` is needed here as well, because `nearer` is true for whatever comes first, even on
        // the wrong side.
        if (gap && nearer) {
            nearest = &other;
            best = *gap;
        }
    }
    return nearest;
}

// Takes null, so it can wrap Nearest directly. A nearest neighbour that is not a static also gives
// null, which is how a control in between blocks the label behind it.
const Placed* AsLabel(const Placed* placed) {
    return placed != nullptr && placed->role == Role::kLabel ? placed : nullptr;
}

std::vector<Placed> PlaceChildren(HWND window) {
    std::vector<Placed> placed;
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowClass(child, L"#32770")) continue;
        const std::wstring caption = SeenCaption(WindowText(child));
        const Role role = RoleOf(child, caption);
        // A static a user cannot see, or one without text, names nothing and stands nowhere.
        if (role == Role::kLabel && (caption.empty() || (Style(child) & WS_VISIBLE) == 0)) continue;
        // Hidden controls are kept so that they still get names, but Nearest passes over them as
        // neighbours.
        placed.push_back(
            {child, RectIn(window, child), role, caption, (Style(child) & WS_VISIBLE) != 0});
    }
    // A box holds only what is smaller than itself, so no two boxes hold each other.
    for (Placed& control : placed) {
        // The smallest box that fits wins: for a control inside a box of area 5000 within one of
        // 20000, the first is its group.
        for (const Placed& box : placed)
            if (box.role == Role::kGroup && Area(box.rect) > Area(control.rect) &&
                Holds(box.rect, control.rect) &&
                (control.group == nullptr || Area(box.rect) < Area(control.group->rect)))
                control.group = &box;
    }
    return placed;
}

}  // namespace

// The comparison is exact, including case; names longer than 63 characters are cut before it.
bool IsWindowClass(HWND window, const wchar_t* name) {
    wchar_t className[64] = {};
    ::GetClassNameW(window, className, 64);
    return std::wstring(className) == name;
}

std::wstring SeenCaption(const std::wstring& caption) {
    std::wstring seen;
    for (size_t at = 0; at < caption.size(); ++at) {
        // Skips the mark and keeps the character after it, so "A && B" reads "A & B". A lone '&'
        // at the end stays.
        if (caption[at] == L'&' && at + 1 < caption.size()) ++at;
        seen += caption[at];
    }
    while (!seen.empty() && (seen.back() == L':' || seen.back() == L' ')) seen.pop_back();
    return seen;
}

std::vector<NamedControl> NameControls(HWND window) {
    const std::vector<Placed> placed = PlaceChildren(window);
    std::vector<NamedControl> named;
    // Filled by the whole first pass before the second reads it, so the order of the children does
    // not affect who gets a label.
    std::set<const Placed*> labelsOnTheLeft;
    std::vector<const Placed*> unlabelled;
    for (const Placed& control : placed) {
        if (control.role == Role::kLabel || control.role == Role::kGroup) continue;
        NamedControl& entry = named.emplace_back();
        entry.control = control.window;
        // Ends because each enclosing box is strictly larger than the one before.
        for (const Placed* box = control.group; box != nullptr; box = box->group)
            entry.groups.push_back(box->caption);
        if (control.role == Role::kCaptioned) {
            entry.names.push_back(control.caption);
            continue;
        }
        if (control.role == Role::kUncaptionedBox) {
            const Placed* beside = AsLabel(Nearest(placed, control, Side::kRight));
            if (beside == nullptr) beside = AsLabel(Nearest(placed, control, Side::kLeft));
            if (beside != nullptr) entry.names.push_back(beside->caption);
            continue;
        }
        // The label on the left, and the labels in a row before it.
        for (const Placed* label = AsLabel(Nearest(placed, control, Side::kLeft)); label != nullptr;
             label = AsLabel(Nearest(placed, *label, Side::kLeft))) {
            // Names run from the nearest label outwards: for "Масштаб:" "1 :" [combo] they are
            // "1", then "Масштаб". Each step moves to a static whose centre lies left of the
            // current one, so the walk ends.
            entry.names.push_back(label->caption);
            labelsOnTheLeft.insert(label);
        }
        if (entry.names.empty()) unlabelled.push_back(&control);
    }
    for (const Placed* control : unlabelled) {
        const Placed* above = AsLabel(Nearest(placed, *control, Side::kAbove));
        // The control then keeps its entry with no names, and can still be found by its id.
        if (above == nullptr || labelsOnTheLeft.contains(above)) continue;
        const auto entry = std::find_if(named.begin(), named.end(), [control](const auto& n) {
            return n.control == control->window;
        });
        // The search cannot miss: every control in `unlabelled` got its entry in the first pass.
        entry->names.push_back(above->caption);
    }
    return named;
}

}  // namespace platform::ui
