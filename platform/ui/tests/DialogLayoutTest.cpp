/*
 * Looks for controls that leave their dialog, overlap, share an id or cut their caption. The check
 * functions assert nothing: they append a line per finding to a vector the caller owns. That lets
 * the same functions run over small handmade templates, where the number of findings is known, and
 * over the templates embedded in the modules the build lists. CheckEveryTemplate does the second,
 * taking the check as a function pointer and failing once at the end with all the faults joined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/ResourceFile.h"
#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogResource.h"
#include "platform/ui/pictures/CaptionAreas.h"
#include "platform/ui/pictures/DialogPicture.h"

namespace {

// A combo box's template height includes its dropped-down list; only the closed box counts.
constexpr LONG kClosedComboHeight = 14;
// A static control's kind (SS_TYPEMASK) and the kinds that are rectangles and frames, from
// SS_BLACKRECT to SS_WHITEFRAME.
constexpr DWORD kStaticKind = 0x1F;
constexpr DWORD kFirstFrameKind = 0x04;
constexpr DWORD kLastFrameKind = 0x09;

// Window class names ignore case, so templates may spell them either way; one case below passes
// "BUTTON".
bool IsClass(const platform::ui::DialogItem& item, const wchar_t* name) {
    return CString(item.className.c_str()).CompareNoCase(name) == 0;
}

// A group box, or a static frame or rectangle: a control that may hold others.
bool HoldsOthers(const platform::ui::DialogItem& item) {
    // The type is a value in the low bits, not a flag, so it is masked out before comparing;
    // otherwise a further style such as WS_VISIBLE would hide the group box. Other buttons return
    // false here and do not reach the test for statics.
    if (IsClass(item, L"Button")) return (item.style & BS_TYPEMASK) == BS_GROUPBOX;
    const DWORD kind = item.style & kStaticKind;
    return IsClass(item, L"Static") && kind >= kFirstFrameKind && kind <= kLastFrameKind;
}

// The part of the control that counts for layout, in dialog units. A combo of {10,10,50,60}
// becomes {10,10,50,24}, so an edit whose top is 30 does not collide with it. The minimum only
// ever shrinks: a combo already lower than 14 units keeps its own bottom.
RECT Occupied(const platform::ui::DialogItem& item) {
    RECT rect = item.rect;
    if (IsClass(item, L"ComboBox"))
        rect.bottom = std::min(rect.bottom, rect.top + kClosedComboHeight);
    return rect;
}

// Strict comparisons, so controls that only share an edge do not overlap: with one ending at x =
// 50 and the next starting there, 50 < 50 is false.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Edges may coincide, so a control flush with its holder or with the dialog's border still counts
// as inside.
bool Holds(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Text(const RECT& rect) {
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

// A resource is named by text or by number; an empty text means the number is the name.
std::string Name(const platform::ResourceEntry& entry) {
    return entry.name.text.empty() ? std::to_string(entry.name.ordinal)
                                   : platform::WideToUtf8(entry.name.text);
}

// Every control that leaves its dialog, and every pair of controls that overlap where neither
// holds the other; `where` names the dialog.
void CheckLayout(const std::string& where, const platform::ui::DialogTemplate& dialog,
                 std::vector<std::string>& faults) {
    // Items are placed relative to the dialog, so its rectangle is moved to the origin and only
    // its size is used. Where the dialog itself would appear does not matter.
    const RECT client{0, 0, dialog.rect.right - dialog.rect.left,
                      dialog.rect.bottom - dialog.rect.top};
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        const platform::ui::DialogItem& item = dialog.items[i];
        // Measured with the closed combo height, so a list that would drop below the dialog's
        // lower edge is no fault.
        if (!Holds(client, Occupied(item)))
            faults.push_back(where + ": control " + std::to_string(item.id) + " " +
                             Text(Occupied(item)) + " leaves the dialog " + Text(client));
        // Starting after i compares each pair once, so one collision gives one fault and a control
        // is not compared with itself.
        for (std::size_t j = i + 1; j < dialog.items.size(); ++j) {
            const platform::ui::DialogItem& other = dialog.items[j];
            const RECT a = Occupied(item);
            const RECT b = Occupied(other);
            if (!Overlap(a, b)) continue;
            // Asked both ways, since the holder may stand before or after its content in the
            // template. Being a group box is not enough: one ending at x = 45 around an edit
            // ending at 50 does not hold it, and the pair is reported.
            if ((HoldsOthers(item) && Holds(a, b)) || (HoldsOthers(other) && Holds(b, a))) continue;
            faults.push_back(where + ": controls " + std::to_string(item.id) + " " + Text(a) +
                             " and " + std::to_string(other.id) + " " + Text(b) + " overlap");
        }
    }
}

// Ids two controls of one template share: an answer by id cannot tell them apart. Statics
// without an id of their own (IDC_STATIC) share theirs freely.
void CheckIds(const std::string& where, const platform::ui::DialogTemplate& dialog,
              std::vector<std::string>& warnings) {
    std::map<UINT, int> seen;
    for (const platform::ui::DialogItem& item : dialog.items) {
        // Only the low 16 bits are compared, so an IDC_STATIC stored as 0xFFFFFFFF becomes 0xFFFF
        // and is skipped like the short form. Id 0 is skipped too.
        const UINT id = item.id & 0xFFFF;
        if (id == 0 || id == 0xFFFF) continue;
        // Equal to 2 rather than greater than 1, so an id given to three or more controls still
        // yields a single warning.
        if (++seen[id] == 2)
            warnings.push_back(where + ": the id " + std::to_string(id) +
                               " is given to more than one control");
    }
}

// Leaves the text empty, which CheckCaptions skips; its tests set the text afterwards.
platform::ui::DialogItem Item(const wchar_t* className, DWORD style, UINT id, RECT rect) {
    platform::ui::DialogItem item;
    item.className = className;
    item.style = style;
    item.id = id;
    item.rect = rect;
    return item;
}

TEST(DialogLayout, TheCheckFindsControlsOutsideTheirDialogAndOverlapsNoneHolds) {
    // The edits at place and across meet in x 40 to 50 and y 15 to 22, while around encloses place
    // entirely. The cases are built from these relations, so moving one rectangle can change
    // several expected counts.
    const RECT place{10, 10, 50, 22};
    const RECT across{40, 15, 80, 30};
    const RECT around{5, 5, 90, 40};
    const struct {
        const char* what;
        platform::ui::DialogItem first;
        platform::ui::DialogItem second;
        std::size_t faults;
    } cases[] = {
        {"apart", Item(L"Edit", 0, 1, place), Item(L"Edit", 0, 2, {10, 30, 50, 40}), 0},
        {"edges touch", Item(L"Edit", 0, 1, place), Item(L"Edit", 0, 2, {50, 10, 60, 22}), 0},
        {"two edits overlap", Item(L"Edit", 0, 1, place), Item(L"Edit", 0, 2, across), 1},
        {"a group box holds", Item(L"BUTTON", BS_GROUPBOX, 1, around), Item(L"Edit", 0, 2, place),
         0},
        {"a push button holds nothing", Item(L"Button", BS_PUSHBUTTON, 1, around),
         Item(L"Edit", 0, 2, place), 1},
        {"a frame holds", Item(L"Static", SS_BLACKFRAME, 1, around), Item(L"Edit", 0, 2, place), 0},
        {"a group box held", Item(L"Edit", 0, 2, place), Item(L"Button", BS_GROUPBOX, 1, around),
         0},
        {"a group box cut", Item(L"Button", BS_GROUPBOX, 1, {5, 5, 45, 40}),
         Item(L"Edit", 0, 2, place), 1},
        {"a combo's list may cover", Item(L"ComboBox", CBS_DROPDOWNLIST, 1, {10, 10, 50, 60}),
         Item(L"Edit", 0, 2, {10, 30, 50, 40}), 0},
        {"outside the dialog", Item(L"Edit", 0, 1, {90, 10, 110, 22}), Item(L"Edit", 0, 2, place),
         1},
    };
    for (const auto& c : cases) {
        platform::ui::DialogTemplate dialog;
        // The dialog is 100 by 50 units, which is what makes the last case a fault: its edit ends
        // at x = 110.
        dialog.rect = RECT{0, 0, 100, 50};
        dialog.items = {c.first, c.second};
        std::vector<std::string> faults;
        CheckLayout("test", dialog, faults);
        EXPECT_EQ(faults.size(), c.faults) << c.what << (faults.empty() ? "" : ": " + faults[0]);
    }
}

// Every caption of a static or a button that its picture draws cut at the template's size.
void CheckCaptions(const std::string& where, const platform::ui::DialogTemplate& dialog,
                   std::vector<std::string>& faults) {
    // Pixels per dialog unit depend on the template's font and point size, so both are worked out
    // once per dialog and used for all its items.
    const SIZE base = platform::ui::DialogBaseUnits(dialog.font, dialog.pointSize);
    const platform::ui::GlyphFont font = platform::ui::DialogPictureFont(dialog.pointSize);
    for (const platform::ui::DialogItem& item : dialog.items) {
        if (item.text.empty()) continue;
        // Converted at the control's real place and only then moved to the origin, because each
        // edge is rounded separately. With 6 pixels to 4 units, x from 7 to 74 gives 11 to 111,
        // 100 pixels wide, while the same 67 units starting at 0 would give 101.
        const RECT placed = platform::ui::DialogUnitsToPixels(Occupied(item), base);
        const RECT client{0, 0, placed.right - placed.left, placed.bottom - placed.top};
        // A button of an icon or a bitmap shows its image, not its caption.
        if (IsClass(item, L"Button") && (item.style & (BS_ICON | BS_BITMAP)) != 0) continue;
        // The area is empty for a control that draws no caption, such as an edit, and its text is
        // then not judged.
        const auto area = platform::ui::CaptionAreaOf(item.className, item.style, client);
        if (area && !platform::ui::CaptionFits(item.text, *area, font, base.cx / 2))
            faults.push_back(where + ": the caption \"" + platform::WideToUtf8(item.text) +
                             "\" of control " + std::to_string(item.id) + " " + Text(item.rect) +
                             " is cut");
    }
}

// Labels as a user sees them at the templates' sizes in dialog units of "MS Shell Dlg" 8.
TEST(DialogLayout, TheCheckFindsCaptionsTheirControlsCut) {
    const struct {
        const char* what;
        platform::ui::DialogItem item;
        bool cut;
    } cases[] = {
        {"a label with room", Item(L"Static", SS_LEFT, 1, {0, 0, 60, 8}), false},
        // Wider than 42 units in the layer's own face at the dialog font's size, not at the
        // width of the dialog font's letters.
        {"a label just wide enough", Item(L"Static", SS_LEFT, 1, {0, 0, 42, 8}), false},
        {"a label too narrow", Item(L"Static", SS_LEFT, 1, {0, 0, 30, 8}), true},
        {"a label one word too long", Item(L"Static", SS_LEFTNOWORDWRAP, 1, {0, 0, 30, 8}), true},
        {"a check box with room", Item(L"Button", BS_AUTOCHECKBOX, 1, {0, 0, 60, 10}), false},
        {"a check box too narrow", Item(L"Button", BS_AUTOCHECKBOX, 1, {0, 0, 40, 10}), true},
        {"a push button too narrow", Item(L"Button", BS_PUSHBUTTON, 1, {0, 0, 30, 14}), true},
        {"a group box too narrow", Item(L"Button", BS_GROUPBOX, 1, {0, 0, 40, 30}), true},
        {"an edit's text is no caption", Item(L"Edit", 0, 1, {0, 0, 10, 12}), false},
    };
    for (const auto& c : cases) {
        platform::ui::DialogTemplate dialog;
        dialog.font = L"MS Shell Dlg";
        dialog.pointSize = 8;
        dialog.rect = RECT{0, 0, 100, 50};
        dialog.items = {c.item};
        // Every case gets this same text, so only the class, style and width decide whether it is
        // cut.
        dialog.items.front().text = L"Прокладка:";
        std::vector<std::string> faults;
        CheckCaptions("test", dialog, faults);
        EXPECT_EQ(faults.size(), c.cut ? 1u : 0u) << c.what;
    }
    // A long caption wraps when its control lets it, and is cut when the lines do not fit.
    const std::wstring wrapped = L"Учитывать потери тепла через изоляцию";
    // Text and width stay the same across the rows. The second row shows that BS_MULTILINE alone
    // does not help at 10 units of height; the third differs from it only in height, and there the
    // wrapped lines fit.
    for (const auto& [style, height, cut] :
         {std::tuple{BS_AUTOCHECKBOX, LONG{10}, true},
          std::tuple{BS_AUTOCHECKBOX | BS_MULTILINE, LONG{10}, true},
          std::tuple{BS_AUTOCHECKBOX | BS_MULTILINE, LONG{26}, false}}) {
        platform::ui::DialogTemplate dialog;
        dialog.pointSize = 8;
        dialog.items = {Item(L"Button", style, 1, {0, 0, 90, height})};
        dialog.items.front().text = wrapped;
        std::vector<std::string> faults;
        CheckCaptions("test", dialog, faults);
        EXPECT_EQ(faults.size(), cut ? 1u : 0u) << style << " " << height;
    }
}

TEST(DialogLayout, IdsTwoControlsOfOneTemplateShareAreFound) {
    const RECT place{10, 10, 50, 22};
    const struct {
        const char* what;
        UINT first;
        UINT second;
        std::size_t warnings;
    } cases[] = {
        {"apart", 1001, 1002, 0},
        {"shared", 1001, 1001, 1},
        {"statics", 0xFFFF, 0xFFFF, 0},
        {"statics as -1", static_cast<UINT>(-1), static_cast<UINT>(-1), 0},
    };
    // The -1 row differs from the 0xFFFF row only above the low 16 bits, so it fails if CheckIds
    // stops masking the id.
    for (const auto& c : cases) {
        platform::ui::DialogTemplate dialog;
        dialog.items = {Item(L"Edit", 0, c.first, place), Item(L"Edit", 0, c.second, place)};
        std::vector<std::string> warnings;
        CheckIds("test", dialog, warnings);
        EXPECT_EQ(warnings.size(), c.warnings) << c.what;
    }
}

using TemplateCheck = void (*)(const std::string& where, const platform::ui::DialogTemplate& dialog,
                               std::vector<std::string>& faults);

// Test programs, whose templates are their fixtures (some cut on purpose).
bool IsTestProgram(const std::string& module) {
    const std::string suffix = "Tests";
    // The length is tested first because the subtraction is unsigned: for a shorter name it would
    // wrap to a huge position and compare would throw. The match is on the very end of the line,
    // so a name followed by an extension does not count as a test program.
    return module.size() >= suffix.size() &&
           module.compare(module.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Runs the check over every dialog template of every module the build makes, with or without
// the test programs' own.
void CheckEveryTemplate(TemplateCheck check, bool withTestPrograms, TemplateCheck warn = nullptr) {
    // The list holds one module per line; empty lines are skipped. A failed ASSERT here or below
    // leaves this function at once, so the modules after it go unchecked and the faults gathered
    // so far are not printed.
    std::ifstream list(KEST_RESOURCE_MODULES);
    ASSERT_TRUE(list) << KEST_RESOURCE_MODULES;
    std::vector<std::string> faults;
    std::vector<std::string> warnings;
    int dialogs = 0;
    for (std::string module; std::getline(list, module);) {
        if (module.empty() || (!withTestPrograms && IsTestProgram(module))) continue;
        const auto bytes = platform::ReadEmbeddedResources(platform::Utf8ToWide(module));
        ASSERT_TRUE(bytes) << module;
        for (const platform::ResourceEntry& entry : platform::ReadResourceFile(*bytes)) {
            if (entry.type != platform::ResourceId{platform::kTypeDialog, {}}) continue;
            ++dialogs;
            const std::string where = module + " dialog " + Name(entry);
            const platform::ui::DialogTemplate dialog =
                platform::ui::ReadDialogTemplate(entry.data);
            check(where, dialog, faults);
            if (warn != nullptr) warn(where, dialog, warnings);
        }
    }
    // A shared id is told, not failed: a script still reaches either control by its name.
    for (const std::string& warning : warnings) std::cout << "warning: " << warning << "\n";
    // Without this, a list that led to no dialogs would pass with nothing checked.
    EXPECT_GT(dialogs, 0);
    // Faults from all modules are joined into one failure message, so a single run shows
    // everything there is to correct.
    std::ostringstream all;
    for (const std::string& fault : faults) all << fault << "\n";
    EXPECT_TRUE(faults.empty()) << all.str();
}

TEST(DialogLayout, EveryControlOfEveryModulesTemplatesLiesInItsDialogApartFromTheOthers) {
    // Ids are checked along with the layout only; the caption run below passes no second check, so
    // a shared id is not told twice.
    CheckEveryTemplate(CheckLayout, true, CheckIds);
}

TEST(DialogLayout, EveryCaptionOfEveryModulesTemplatesShowsWhole) {
    CheckEveryTemplate(CheckCaptions, false);
}

}  // namespace
