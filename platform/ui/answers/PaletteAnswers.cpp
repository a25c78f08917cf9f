#include "platform/ui/answers/PaletteAnswers.h"

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/acad/AdUiPalette.h"
#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/answers/ControlNames.h"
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
                item.mask = LVIF_IMAGE;
                item.iItem = row;
                ::SendMessageW(child, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
                const std::wstring icon = ImageName(images, item.iImage);
                bool found = false;
                const std::wstring cells =
                    ListRowText(child, L"#" + std::to_wstring(row + 1), found);
                rows.push_back(icon.empty() ? cells : icon + L": " + cells);
            }
        }
        CollectRows(child, rows);
    }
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

}  // namespace platform::ui
