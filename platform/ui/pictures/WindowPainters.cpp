/*
 * Chooses the painter of a window and holds small helpers that painters share. PainterOf looks at
 * the C++ type of the attached wrapper first, then searches kPainters by class name, and falls
 * back to PaintLastPaint, so its result is never null.
 */
#include "platform/ui/pictures/WindowPainters.h"

#include <cwctype>

#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/SpinButton.h"
#include "platform/ui/controls/VSListBox.h"

namespace platform::ui {

namespace {

struct KindPainter {
    const wchar_t* className;
    WindowPainter painter;
};

const KindPainter kPainters[] = {
    {L"Button", PaintButton},     {L"Static", PaintStatic},         {L"Edit", PaintEdit},
    {RICHEDIT_CLASS, PaintEdit},  {L"ComboBox", PaintComboBox},     {L"ListBox", PaintListBox},
    {WC_LISTVIEW, PaintListView}, {WC_HEADER, PaintHeader},         {L"SysTreeView32", PaintTree},
    {WC_TABCONTROL, PaintTabs},   {PROGRESS_CLASSW, PaintProgress}, {UPDOWN_CLASS, PaintSpin},
    {L"#32770", PaintPage},
};

}  // namespace

bool SameClassName(const std::wstring& a, const wchar_t* b) {
    std::size_t at = 0;
    for (; at < a.size() && b[at] != 0; ++at)
        if (std::towlower(a[at]) != std::towlower(b[at])) return false;
    // Both names must end together: "EditBox" against "Edit" leaves the loop at 4 and fails here.
    return at == a.size() && b[at] == 0;
}

COLORREF PaintedWindow::TextColor() const {
    return GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
}

void PaintListImage(Canvas& canvas, HIMAGELIST list, int index, POINT at) {
    // The negative test must precede the cast to size_t below, which would turn -1 into a huge
    // index.
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->images.size())) return;
    canvas.Image(list->images[static_cast<std::size_t>(index)], list->width, at);
}

WindowPainter PainterOf(HWND window) {
    CWnd* wrapper = CWnd::FromHandlePermanent(window);
    // Tested before the class name, so these two keep their painters whatever their window class
    // is called.
    if (dynamic_cast<CMFCPropertyGridCtrl*>(wrapper) != nullptr) return PaintPropertyGrid;
    if (dynamic_cast<CVSListBoxBase*>(wrapper) != nullptr) return PaintEditableList;
    // Zeroed, so the name is a terminated string even if nothing is written; an empty name matches
    // no entry.
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    for (const KindPainter& kind : kPainters)
        if (SameClassName(name, kind.className)) return kind.painter;
    return PaintLastPaint;
}

}  // namespace platform::ui
