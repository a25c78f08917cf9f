#include "platform/ui/windows/Wnd.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/DropFiles.h"
#include "platform/ui/windows/DynamicLayout.h"
#include "platform/ui/windows/ToolTips.h"
#include "platform/ui/windows/WindowRecord.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// The messages being handled, innermost last, for Default().
std::vector<MSG>& currentMessages() {
    static std::vector<MSG> messages;
    return messages;
}

bool IdMatches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT id) {
    if (message != WM_COMMAND && message != WM_NOTIFY) return true;
    return id >= entry.nID && id <= entry.nLastID;
}

}  // namespace

LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = platform::ui::PermanentObject(window);
    if (object == nullptr)
        return CallWindowProcW(window->classProcedure, window, message, wParam, lParam);
    MSG current;
    current.hwnd = window;
    current.message = message;
    current.wParam = wParam;
    current.lParam = lParam;
    currentMessages().push_back(current);
    const LRESULT result = object->WindowProc(message, wParam, lParam);
    currentMessages().pop_back();
    if (message == WM_NCDESTROY && platform::ui::PermanentObject(window) == object) {
        object->Detach();
        object->PostNcDestroy();
    }
    return result;
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::map<UINT, std::wstring> names;
    const auto found = names.find(classStyle);
    if (found != names.end()) return found->second.c_str();
    std::wstring& name = names[classStyle];
    name = L"Afx:" + std::to_wstring(classStyle);
    WNDCLASSW windowClass;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = name.c_str();
    RegisterClassW(&windowClass);
    return name.c_str();
}

CWnd::CWnd() = default;

// Never destroyed: they stand for places in the order, not for windows.
const CWnd& CWnd::wndTopMost = *new CWnd(HWND_TOPMOST);
const CWnd& CWnd::wndNoTopMost = *new CWnd(HWND_NOTOPMOST);

CWnd::~CWnd() {
    if (m_hWnd != nullptr && platform::ui::PermanentObject(m_hWnd) == this) ::DestroyWindow(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND window) {
    if (CWnd* object = platform::ui::PermanentObject(window)) return object;
    return platform::ui::TemporaryObject(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) { return platform::ui::PermanentObject(window); }

BOOL CWnd::Attach(HWND window) {
    if (m_hWnd != nullptr || !::IsWindow(window) ||
        platform::ui::PermanentObject(window) != nullptr)
        return FALSE;
    m_hWnd = window;
    platform::ui::SetPermanentObject(window, this);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND window = m_hWnd;
    if (window != nullptr && platform::ui::PermanentObject(window) == this)
        platform::ui::SetPermanentObject(window, nullptr);
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (!Attach(window)) return FALSE;
    PreSubclassWindow();
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (m_pfnSuper == &AfxWndProc) m_pfnSuper = window->classProcedure;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent != nullptr && SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd == nullptr) return nullptr;
    SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::AttachCreated(HWND window) {
    if (!Attach(window)) return;
    PreSubclassWindow();
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* context) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
    if (m_hWnd != nullptr) return FALSE;
    platform::ui::SetCreationHook(this);
    HWND window = CreateWindowExW(
        exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
        rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, param);
    platform::ui::SetCreationHook(nullptr);
    if (window == nullptr) {
        m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd != nullptr ? ::DestroyWindow(m_hWnd) : FALSE; }

void CWnd::PreSubclassWindow() {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    if (message == WM_SIZE && m_dynamicLayout != nullptr) m_dynamicLayout->Adjust();
    return result;
}

void CWnd::EnableDynamicLayout(BOOL enable) {
    m_dynamicLayout.reset();
    if (!enable) return;
    auto layout = std::make_shared<CMFCDynamicLayout>();
    if (layout->Create(this)) m_dynamicLayout = std::move(layout);
}

BOOL CWnd::Dispatch(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                    LRESULT* result) {
    LRESULT local = 0;
    if (result == nullptr) result = &local;
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry) {
            if (entry->nMessage != message || entry->nCode != code ||
                !IdMatches(*entry, message, id))
                continue;
            if (entry->pfn(this, id, wParam, lParam, result)) return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        return header != nullptr && OnNotify(wParam, lParam, result);
    }
    // Owner-drawn children draw and measure themselves.
    if (message == WM_DRAWITEM || message == WM_MEASUREITEM) {
        HWND item =
            message == WM_DRAWITEM
                ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem
                : ::GetDlgItem(
                      m_hWnd,
                      static_cast<int>(reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlID));
        if (CWnd* child = FromHandlePermanent(item))
            if (child->OnChildNotify(message, wParam, lParam, result)) {
                *result = TRUE;
                return TRUE;
            }
    }
    return Dispatch(message, 0, 0, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    auto control = reinterpret_cast<HWND>(lParam);
    if (control != nullptr)
        if (CWnd* child = FromHandlePermanent(control))
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    return Dispatch(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (CWnd* child = FromHandlePermanent(header->hwndFrom))
        if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
    return Dispatch(WM_NOTIFY, header->code, platform::ui::NotifyDispatchId(*header), wParam,
                    lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND)
        return Dispatch(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, wParam, lParam, result);
    if (message == WM_NOTIFY)
        return Dispatch(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<const NMHDR*>(lParam)->code,
                        0, wParam, lParam, result);
    return FALSE;
}

void CWnd::PostNcDestroy() {}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr) return 0;
    WNDPROC procedure = m_pfnSuper != nullptr ? m_pfnSuper : m_hWnd->classProcedure;
    return CallWindowProcW(procedure, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    if (currentMessages().empty()) return 0;
    const MSG current = currentMessages().back();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::SetWindowText(LPCWSTR text) { SetWindowTextW(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const {
    const int length = GetWindowTextLength();
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(m_hWnd, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(copied));
    text = CString(std::move(buffer));
}

int CWnd::GetWindowTextLength() const { return GetWindowTextLengthW(m_hWnd); }

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr),
                redraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

CWnd* CWnd::GetParent() const {
    HWND parent = ::GetParent(m_hWnd);
    return parent != nullptr ? FromHandle(parent) : nullptr;
}

CWnd* CWnd::GetOwner() const {
    if (m_hWndOwner != nullptr && ::IsWindow(m_hWndOwner)) return FromHandle(m_hWndOwner);
    return GetParent();
}

void CWnd::SetOwner(CWnd* owner) { m_hWndOwner = owner != nullptr ? owner->m_hWnd : nullptr; }

CWnd* CWnd::GetDlgItem(int id) const {
    HWND item = ::GetDlgItem(m_hWnd, id);
    return item != nullptr ? FromHandle(item) : nullptr;
}

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

CWnd* CWnd::GetWindow(UINT relation) const {
    HWND window = ::GetWindow(m_hWnd, relation);
    return window != nullptr ? FromHandle(window) : nullptr;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    HWND next =
        ::GetNextDlgTabItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous);
    return next != nullptr ? FromHandle(next) : nullptr;
}

BOOL CWnd::IsChild(const CWnd* window) const {
    return window != nullptr && ::IsChild(m_hWnd, window->m_hWnd);
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    const DWORD style = GetStyle();
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) return FALSE;
    SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y,
                          width, height, flags);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    CRect area;
    CWnd* over = alternateOwner != nullptr ? alternateOwner : GetOwner();
    if (over != nullptr && over->IsWindowVisible())
        over->GetWindowRect(&area);
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    CRect window;
    GetWindowRect(&window);
    CPoint place(area.left + (area.Width() - window.Width()) / 2,
                 area.top + (area.Height() - window.Height()) / 2);
    if ((GetStyle() & WS_CHILD) != 0) GetParent()->ScreenToClient(&place);
    SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::GetSafeOwner(CWnd* parent) {
    HWND window = parent != nullptr ? parent->m_hWnd : nullptr;
    while (window != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0)
        window = ::GetParent(window);
    if (window == nullptr) window = platform::ui::MainWindow();
    return window != nullptr ? FromHandle(window) : nullptr;
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const {
    POINT origin;
    ::ScreenToClient(m_hWnd, &origin);
    ::OffsetRect(rect, origin.x, origin.y);
}

void CWnd::ClientToScreen(LPRECT rect) const {
    POINT origin;
    ::ClientToScreen(m_hWnd, &origin);
    ::OffsetRect(rect, origin.x, origin.y);
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

void CWnd::SetRedraw(BOOL redraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, redraw, 0); }

int CWnd::GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
    return ::MessageBoxW(m_hWnd, text, caption != nullptr ? caption : AfxGetAppName(), type);
}

CWnd* CWnd::SetFocus() {
    HWND previous = ::SetFocus(m_hWnd);
    return previous != nullptr ? FromHandle(previous) : nullptr;
}

CWnd* CWnd::GetFocus() {
    HWND focus = ::GetFocus();
    return focus != nullptr ? FromHandle(focus) : nullptr;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }

void CWnd::OnDropFiles(KestDrop*) { Default(); }

void CWnd::DragAcceptFiles(BOOL accept) { ::DragAcceptFiles(m_hWnd, accept); }
BOOL CWnd::LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }
