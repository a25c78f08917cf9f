/*
 * Links palette sets with the Interaction service in both directions. When a bar is shown, its
 * active palette is pictured and the rows of its lists, gathered by walking the window tree, go to
 * ShowPalette. For input, the next scripted answer is only looked at until its dialog name matches
 * a palette; then it is taken and carried out with the helpers that ordinary dialogs use. An
 * answer once taken counts as run even when it ends in a fault.
 */
#include "platform/ui/answers/PaletteAnswers.h"

#include <optional>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/acad/AdUiPalette.h"
#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/answers/ControlNames.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/pictures/DialogPictures.h"
#include "platform/ui/windows/ImageList.h"

namespace platform::ui {

namespace {

// Palettes are laid out in the shell dialog font's size.
constexpr int kPalettePointSize = 8;

void CollectRows(HWND window, std::vector<std::wstring>& rows) {
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowClass(child, WC_LISTVIEW)) {
            const auto images = reinterpret_cast<HIMAGELIST>(
                ::SendMessageW(child, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
            const auto count = static_cast<int>(::SendMessageW(child, LVM_GETITEMCOUNT, 0, 0));
            for (int row = 0; row < count; ++row) {
                LVITEMW item;
                // Only the image index is asked for here; the cell text comes from ListRowText.
                item.mask = LVIF_IMAGE;
                item.iItem = row;
                ::SendMessageW(child, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
                const std::wstring icon = ImageName(images, item.iImage);
                bool found = false;
                // ListRowText is given the row counted from one, so row 0 is asked for as "#1".
                const std::wstring cells =
                    ListRowText(child, L"#" + std::to_wstring(row + 1), found);
                rows.push_back(icon.empty() ? cells : icon + L": " + cells);
            }
        }
        // Descends into each child, so lists nested deeper in the palette are found too, after the
        // rows of their parent.
        CollectRows(child, rows);
    }
}

// Compares names without regard to case and takes the first match; set is written only when a
// palette is found.
CAdUiPalette* FindPalette(const std::wstring& name, CAdUiPaletteSet*& set) {
    for (CAdUiPaletteSet* candidate : PaletteSets())
        for (int tab = 0; tab < candidate->GetPaletteCount(); ++tab)
            if (CAdUiPalette* palette = candidate->GetPalette(tab);
                palette->GetName().CompareNoCase(name.c_str()) == 0) {
                set = candidate;
                return palette;
            }
    return nullptr;
}

}  // namespace

void ControlBarShown(HWND bar) {
    const auto* set = dynamic_cast<const CAdUiPaletteSet*>(CWnd::FromHandlePermanent(bar));
    if (set == nullptr || set->GetActivePalette() == nullptr) return;
    const CAdUiPalette& palette = *set->GetActivePalette();
    const std::wstring name = static_cast<LPCWSTR>(palette.GetName());
    PictureShownDialog(palette.m_hWnd, name, kPalettePointSize);
    Interaction::instance().ShowPalette({name, PaletteRows(palette.m_hWnd)});
}

std::vector<std::wstring> PaletteRows(HWND palette) {
    std::vector<std::wstring> rows;
    CollectRows(palette, rows);
    return rows;
}

bool AnswerPalette() {
    Interaction& service = Interaction::instance();
    const std::optional<DialogAnswer> next = service.NextDialogAnswer();
    if (!next || next->dialog.empty()) return false;
    CAdUiPaletteSet* set = nullptr;
    CAdUiPalette* palette = FindPalette(next->dialog, set);
    if (palette == nullptr) return false;
    const std::optional<DialogAnswer> answer = service.TakeDialogAnswer(next->dialog);
    if (!answer) return false;
    const std::wstring named = L"the palette " + answer->dialog + L": ";
    if (!::IsWindowVisible(set->m_hWnd)) {
        service.ReportAnswerFault(named + L"its palette set is not shown");
        return true;
    }
    // Both windows are tested because IsWindowEnabled looks at a window's own state, not at its
    // parent's.
    if (!::IsWindowEnabled(set->m_hWnd) || !::IsWindowEnabled(palette->m_hWnd)) {
        service.ReportAnswerFault(named + L"it is disabled");
        return true;
    }
    // The tab must be chosen before any control is set, since a control on a hidden palette
    // refuses its answer.
    set->SetActivePalette(palette);
    for (const auto& [control, value] : answer->controls)
        if (const std::wstring refused = SetNamedControl(palette->m_hWnd, control, value);
            !refused.empty()) {
            service.ReportAnswerFault(named + refused);
            // The first refusal ends the answer: controls set before it keep their new values and
            // the button is not pressed.
            return true;
        }
    if (!answer->button.empty())
        if (const std::wstring refused = PressAnswerButton(palette->m_hWnd, answer->button);
            !refused.empty())
            service.ReportAnswerFault(named + refused);
    return true;
}

}  // namespace platform::ui
