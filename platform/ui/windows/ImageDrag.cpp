#include <optional>

#include "platform/ui/windows/ImageList.h"
#include "platform/ui/windows/Wnd.h"

namespace {

std::optional<platform::ui::ImageDrag>& drag() {
    static std::optional<platform::ui::ImageDrag> current;
    return current;
}

}  // namespace

BOOL CImageList::BeginDrag(int image, CPoint hotSpot) {
    if (m_hImageList == nullptr || image < 0 || image >= GetImageCount() || drag().has_value())
        return FALSE;
    drag() = platform::ui::ImageDrag{m_hImageList, image, hotSpot, nullptr, {0, 0}, false};
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point) {
    if (!drag().has_value()) return FALSE;
    drag()->lock = lock != nullptr ? lock->GetSafeHwnd() : nullptr;
    drag()->at = point;
    drag()->shown = true;
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point) {
    if (!drag().has_value()) return FALSE;
    drag()->at = point;
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show) {
    if (!drag().has_value()) return FALSE;
    drag()->shown = show != FALSE;
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd* lock) {
    if (!drag().has_value() ||
        (lock != nullptr && drag()->lock != nullptr && lock->GetSafeHwnd() != drag()->lock))
        return FALSE;
    drag()->shown = false;
    drag()->lock = nullptr;
    return TRUE;
}

void CImageList::EndDrag() { drag().reset(); }

namespace platform::ui {

const ImageDrag* CurrentImageDrag() { return drag().has_value() ? &*drag() : nullptr; }

}  // namespace platform::ui
