/*
 * Turns dialog resources into windows and runs them on queued answers instead of a user's input. A
 * template is looked up along the module chain, read once and kept, then made into a frame and its
 * controls, after which WM_INITDIALOG lets the dialog load its data. A modal run takes answers
 * until a command handler marks the dialog as ended, and only then destroys the window. The modal
 * dialogs share one record of the active one, which each run replaces and puts back. Keyboard
 * handling turns Tab, Enter and Escape into focus moves and commands.
 */
#include "platform/ui/dialogs/Dialog.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "platform/ui/answers/ModelessAnswers.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/DialogResource.h"
#include "platform/ui/pictures/DialogPictures.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

// Templates read once from their resource entries, which live as long as the process.
struct TemplateCache {
    std::mutex mutex;
    // Keyed by the address of the resource entry. The nodes of a map do not move when others are
    // added, so pointers to the templates stay valid as the cache grows.
    std::map<const platform::ResourceEntry*, platform::ui::DialogTemplate> read;
};

TemplateCache& Templates() {
    static TemplateCache cache;
    return cache;
}

// The modal dialog the user works in: the last one opened that is still open. A dialog
// opened over it makes it inactive until the new one ends.
HWND& ActiveModal() {
    static HWND active = nullptr;
    return active;
}

// The window is checked because the dialog underneath may have been destroyed while the newer one
// ran.
void SendActivate(HWND window, UINT state, HWND other) {
    if (window != nullptr && ::IsWindow(window))
        ::SendMessageW(window, WM_ACTIVATE, MAKEWPARAM(static_cast<WORD>(state), 0),
                       reinterpret_cast<LPARAM>(other));
}

class DialogState : public platform::ui::ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // The close box cancels, as the dialog manager makes it.
        if (message == WM_CLOSE) {
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(::GetDlgItem(window, IDCANCEL)));
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

// The initializer registers the class during static initialization, ahead of the first CreateEx
// that asks for it. Property sheets use the same class name for their frame.
const bool registered = platform::ui::RegisterControlClass(
    L"#32770", [] { return std::unique_ptr<platform::ui::ControlState>(new DialogState); });

// The child of the dialog that holds the window (the window itself for a direct child).
HWND DirectChild(HWND dialog, HWND window) {
    while (window != nullptr && GetParent(window) != dialog) window = GetParent(window);
    // With the focus in the edit inside a combo box this gives the combo box. It is null when the
    // walk runs out of parents without meeting the dialog.
    return window;
}

}  // namespace

namespace platform::ui {

const DialogTemplate* FindModuleDialog(HMODULE module, LPCWSTR name) {
    const HRSRC entry = FindResourceW(module, name, RT_DIALOG);
    if (entry == nullptr) return nullptr;
    TemplateCache& cache = Templates();
    // Held through the reading as well, so two threads asking for the same entry cannot both read
    // it.
    std::lock_guard lock(cache.mutex);
    auto found = cache.read.find(entry);
    if (found == cache.read.end()) {
        // The entry is added only after the whole template is read; a malformed one throws here
        // and leaves the cache as it was.
        DialogTemplate dialog = ReadDialogTemplate(entry->data);
        dialog.name = entry->name.text;
        found = cache.read.emplace(entry, std::move(dialog)).first;
    }
    return &found->second;
}

const DialogTemplate* FindDialog(LPCWSTR name) {
    for (const HMODULE module : platform::ResourceSearchOrder())
        if (const DialogTemplate* dialog = FindModuleDialog(module, name)) return dialog;
    return nullptr;
}

SIZE DialogBaseUnits(const std::wstring&, int pointSize) {
    // The shell's dialog font at 96 dots an inch: 6 by 13 pixels at 8 points; the system
    // font, 8 by 16.
    if (pointSize <= 0) return SIZE{8, 16};
    // The added 2 and 4 round to the nearest pixel: 8 points give 26/4 = 6 by 108/8 = 13, and 9
    // points give 29/4 = 7 by 121/8 = 15.
    return SIZE{(pointSize * 3 + 2) / 4, (pointSize * 13 + 4) / 8};
}

// Because edges are rounded separately, a width can differ by a pixel from the same width
// converted alone: at a base width of 6, edges 5 and 10 become 8 and 15, 7 pixels apart, while 5
// units alone make 8.
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits) {
    // Each edge on its own, rounded, as MapDialogRect maps it.
    return RECT{MulDiv(units.left, baseUnits.cx, 4), MulDiv(units.top, baseUnits.cy, 8),
                MulDiv(units.right, baseUnits.cx, 4), MulDiv(units.bottom, baseUnits.cy, 8)};
}

RECT TemplatePixels(const DialogTemplate& dialog, const RECT& units) {
    return DialogUnitsToPixels(units, DialogBaseUnits(dialog.font, dialog.pointSize));
}

}  // namespace platform::ui

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(LPCWSTR templateName, CWnd* parent)
    : m_templateName(templateName), m_pParentWnd(parent) {}

const platform::ui::DialogTemplate* CDialog::Template() const {
    // A text name wins over the number, so whoever sets the number must clear the name, as Create
    // does.
    return m_templateName.empty() ? platform::ui::FindDialog(m_nIDTemplate)
                                  : platform::ui::FindDialog(m_templateName.c_str());
}

std::wstring CDialog::AnswerName() const {
    return m_templateName.empty() ? std::to_wstring(m_nIDTemplate) : m_templateName;
}

BOOL CDialog::CreateFromTemplate(const platform::ui::DialogTemplate& dialog, CWnd* parent,
                                 bool visible, bool child) {
    // The result of an earlier run is cleared so that the same object can be opened again.
    m_ended = false;
    m_nModalResult = -1;
    const auto pixels = [&dialog](const RECT& rect) {
        return platform::ui::TemplatePixels(dialog, rect);
    };
    // A page gives up the pop-up and caption styles, which do not go with WS_CHILD.
    const DWORD frame = child ? (dialog.style & ~(WS_POPUP | WS_CAPTION)) | WS_CHILD : dialog.style;
    if (!CreateEx(0, L"#32770", dialog.caption.c_str(), frame | (visible ? WS_VISIBLE : 0),
                  pixels(dialog.rect), parent, 0))
        return FALSE;
    // Stored before WM_INITDIALOG goes out, so that OnInitDialog can already call MapDialogRect.
    m_dialogFont = dialog.font;
    m_pointSize = dialog.pointSize;
    // Controls are created in template order, which becomes their tab order. If one cannot be
    // created the whole window goes, so callers never get a half-built dialog.
    for (const platform::ui::DialogItem& item : dialog.items) {
        const RECT r = pixels(item.rect);
        if (CreateWindowExW(item.exStyle, item.className.c_str(), item.text.c_str(),
                            item.style | WS_CHILD, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), nullptr,
                            nullptr) == nullptr) {
            DestroyWindow();
            return FALSE;
        }
    }
    // A nonzero result asks for the focus on the first tab stop; an OnInitDialog that has placed
    // the focus itself returns FALSE to keep it there.
    if (SendMessage(WM_INITDIALOG) != 0)
        if (HWND first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE)) ::SetFocus(first);
    // OnInitDialog may have destroyed the window, in which case creation counts as failed.
    return m_hWnd != nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_templateName.clear();
    return CreateModeless(parent);
}

BOOL CDialog::Create(LPCWSTR templateName, CWnd* parent) {
    m_templateName = templateName;
    return CreateModeless(parent);
}

BOOL CDialog::CreateModeless(CWnd* parent) {
    m_pParentWnd = parent;
    const platform::ui::DialogTemplate* dialog = Template();
    if (dialog == nullptr) return FALSE;
    // A page (a child dialog) shows only when its template says so, as the dialog manager
    // makes it, so that a tab's page waits for its tab to be chosen.
    if (!CreateFromTemplate(*dialog, parent, (dialog->style & WS_CHILD) == 0)) return FALSE;
    // The style is read from the window rather than the template, since OnInitDialog may have
    // shown or hidden it.
    if ((GetStyle() & WS_VISIBLE) != 0)
        platform::ui::PictureShownDialog(m_hWnd, AnswerName(), dialog->pointSize);
    platform::ui::ModelessDialogOpened(m_hWnd, AnswerName());
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    const platform::ui::DialogTemplate* dialog = Template();
    // A result of -1 means the dialog never ran.
    if (dialog == nullptr || !CreateFromTemplate(*dialog, m_pParentWnd, true)) return -1;
    const std::wstring name = AnswerName();
    platform::ui::PictureShownDialog(m_hWnd, name, dialog->pointSize);
    const platform::ui::ModalDialogScope modal;
    // Kept apart from m_hWnd, which can become null during the loop while the handle is still
    // needed for the activation messages.
    const HWND window = m_hWnd;
    const HWND previous = std::exchange(ActiveModal(), window);
    SendActivate(previous, WA_INACTIVE, window);
    SendActivate(window, WA_ACTIVE, previous);
    // Each turn runs one answer, and one that leaves the dialog open leads to another turn. When
    // none can be run the dialog is cancelled, and if an overridden OnCancel declines to end it,
    // EndDialog does so directly; otherwise the loop would not finish.
    while (!m_ended && m_hWnd != nullptr) {
        if (!Answer(name)) {
            SendMessage(WM_COMMAND, IDCANCEL);
            if (!m_ended) EndDialog(IDCANCEL);
        }
    }
    // Ending, the dialog gives the activation back while its controls still stand.
    SendActivate(window, WA_INACTIVE, previous);
    // Put back before the previous dialog hears of its activation, so that a dialog opened from
    // that handler records the right one beneath it.
    ActiveModal() = previous;
    SendActivate(previous, WA_ACTIVE, window);
    DestroyWindow();
    return m_nModalResult;
}

bool CDialog::Answer(const std::wstring& dialogName) {
    platform::Interaction& service = platform::Interaction::instance();
    const std::optional<platform::DialogAnswer> answer = service.TakeDialogAnswer(dialogName);
    // A missing answer and a refused one both make DoModal cancel, but only the refused one is
    // reported as a fault.
    if (!answer) return false;
    const std::wstring refused = platform::ui::AnswerDialog(m_hWnd, *answer);
    if (refused.empty()) return true;
    service.ReportAnswerFault(L"the dialog " + dialogName + L": " + refused);
    return false;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// Before the window is created the point size is 0, so units map by the system font's 8 by 16.
void CDialog::MapDialogRect(LPRECT rect) const {
    if (rect != nullptr)
        *rect = platform::ui::DialogUnitsToPixels(
            *rect, platform::ui::DialogBaseUnits(m_dialogFont, m_pointSize));
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When the exchange fails, the dialog stays open with its controls as they are.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Only sets the flag and the result. DoModal notices after the current answer and destroys the
// window itself; a modeless dialog has no such loop, so its window stays.
void CDialog::EndDialog(int result) {
    m_ended = true;
    m_nModalResult = result;
}

BOOL CDialog::IsDialogMessage(LPMSG message) {
    if (message == nullptr || m_hWnd == nullptr) return FALSE;
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd)) return FALSE;
    // The qualified call bypasses overrides, so a derived PreTranslateMessage may itself call
    // IsDialogMessage without endless recursion.
    if (!CDialog::PreTranslateMessage(message)) {
        TranslateMessage(message);
        DispatchMessageW(message);
    }
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
    if (message->message != WM_KEYDOWN || m_hWnd == nullptr) return FALSE;
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd)) return FALSE;
    // The control is asked first: one that wants all keys gets Tab, Enter and Escape itself, and
    // one that wants only tabs keeps Tab alone.
    const LRESULT code = ::SendMessageW(message->hwnd, WM_GETDLGCODE, message->wParam,
                                        reinterpret_cast<LPARAM>(message));
    if ((code & DLGC_WANTALLKEYS) != 0) return FALSE;
    switch (message->wParam) {
        case VK_TAB: {
            if ((code & DLGC_WANTTAB) != 0) return FALSE;
            HWND next = ::GetNextDlgTabItem(m_hWnd, DirectChild(m_hWnd, ::GetFocus()),
                                            GetKeyState(VK_SHIFT) < 0);
            if (next != nullptr) {
                ::SetFocus(next);
                // Text is selected on arrival by Tab, so typing replaces it; only controls that
                // report support for EM_SETSEL are sent it.
                if ((::SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
                    ::SendMessageW(next, EM_SETSEL, 0, -1);
            }
            return TRUE;
        }
        case VK_RETURN:
            // The high word is zero, as in a button's click, so the key reaches the same
            // ON_COMMAND handler as the button.
            SendMessage(WM_COMMAND, IDOK);
            return TRUE;
        case VK_ESCAPE:
            SendMessage(WM_COMMAND, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
    }
}
