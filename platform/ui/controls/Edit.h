#pragma once
// The edit control: a line of text with a selection, a modification flag, a length limit,
// a read-only state and the digits-only style; and MFC's CEdit over it.

#include <string>

#include "platform/ui/windows/Wnd.h"

inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETLIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
// The cue text an empty, unfocused box shows.
inline constexpr UINT EM_SETCUEBANNER = 0x1501;
inline constexpr UINT EM_GETCUEBANNER = 0x1502;

namespace platform::ui {

// What an edit control holds beside its text (the window text).
class EditState : public ControlState {
public:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    int selectionStart = 0;
    int selectionEnd = 0;
    bool modified = false;
    int limit = 0x7FFE;
    int caretScrolls = 0;  // EM_SCROLLCARET requests
    // One level, as the system's edit keeps it: the text before the last change by the user
    // (or by a replacement that asked for it); undoing swaps it with the text.
    bool canUndo = false;
    std::wstring undoText;
    std::wstring cueBanner;
    // The characters typed that reached the edit itself; a subclass that refuses a key
    // keeps it from here.
    int charsReceived = 0;

protected:
    // Replaces the selection as typing does; false when the limit refuses it.
    bool ReplaceSelection(HWND window, const std::wstring& text, bool byUser);
    void Notify(HWND window, UINT code);

private:
    LRESULT OnChar(HWND window, wchar_t ch);
    LRESULT OnKeyDown(HWND window, UINT key);
    void Paste(HWND window);
    void Copy(HWND window);
    int CharAt(HWND window, int x) const;
};

}  // namespace platform::ui

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    CEdit() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    void SetLimitText(UINT limit);
    void LimitText(int limit = 0);
    UINT GetLimitText() const;
    BOOL SetCueBanner(LPCWSTR text);
    CString GetCueBanner() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void Copy();
    void Cut();
    void Paste();
    void Clear();
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BM_GETIMAGE = 0x00F6;
inline constexpr UINT BM_SETIMAGE = 0x00F7;
inline constexpr UINT BST_PUSHED = 0x0004;
inline constexpr UINT BST_FOCUS = 0x0008;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
// Only a three-state box (BS_3STATE, BS_AUTO3STATE) keeps it.
inline constexpr int BST_INDETERMINATE = 2;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    UINT GetState() const;
    // Draws an owner-drawn button (BS_OWNERDRAW); the parent's WM_DRAWITEM comes here.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // A check box's state: BST_UNCHECKED, BST_CHECKED or, for a three-state box,
    // BST_INDETERMINATE. A click toggles an automatic box; an automatic three-state one goes
    // on from checked to indeterminate.
    int GetCheck() const;
    void SetCheck(int check);
    // The button's kind and look (BS_ styles), redrawn when asked.
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    UINT GetButtonStyle() const;
    // The icon a BS_ICON button shows; the button does not own it. The one it had.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    // The bitmap a BS_BITMAP button shows, likewise.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};
