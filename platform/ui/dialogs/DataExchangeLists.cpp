#include <string>

#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

// The messages of one kind of list control.
struct ListMessages {
    UINT getSelection;
    UINT setSelection;
    UINT textLength;
    UINT text;
    UINT selectString;
    UINT findExact;
};

constexpr ListMessages kCombo{CB_GETCURSEL, CB_SETCURSEL,    CB_GETLBTEXTLEN,
                              CB_GETLBTEXT, CB_SELECTSTRING, CB_FINDSTRINGEXACT};
constexpr ListMessages kList{LB_GETCURSEL, LB_SETCURSEL,    LB_GETTEXTLEN,
                             LB_GETTEXT,   LB_SELECTSTRING, LB_FINDSTRINGEXACT};

void ExchangeIndex(CDataExchange* exchange, int id, int& index, const ListMessages& kind) {
    HWND control = exchange->PrepareCtrl(id);
    if (control == nullptr) return;
    if (exchange->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageW(control, kind.getSelection, 0, 0));
    else
        SendMessageW(control, kind.setSelection, static_cast<WPARAM>(index), 0);
}

CString ItemText(HWND control, const ListMessages& kind, LRESULT index) {
    const LRESULT length = SendMessageW(control, kind.textLength, static_cast<WPARAM>(index), 0);
    if (length < 0) return CString();
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(control, kind.text, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return CString(std::move(text));
}

// Saved from the field when it holds text, else from the selected item; loaded by selecting
// the item found, or as the field's text when none is.
void ExchangeString(CDataExchange* exchange, int id, CString& value, const ListMessages& kind,
                    bool exact) {
    HWND control = exchange->PrepareCtrl(id);
    if (control == nullptr) return;
    CWnd* window = CWnd::FromHandle(control);
    if (exchange->m_bSaveAndValidate) {
        if (&kind == &kCombo && window->GetWindowTextLength() > 0) {
            window->GetWindowText(value);
            return;
        }
        const LRESULT selected = SendMessageW(control, kind.getSelection, 0, 0);
        value = selected >= 0 ? ItemText(control, kind, selected) : CString();
        return;
    }
    const auto text = reinterpret_cast<LPARAM>(value.GetString());
    LRESULT found = -1;
    if (exact) {
        found = SendMessageW(control, kind.findExact, static_cast<WPARAM>(-1), text);
        if (found >= 0) SendMessageW(control, kind.setSelection, static_cast<WPARAM>(found), 0);
    } else {
        found = SendMessageW(control, kind.selectString, static_cast<WPARAM>(-1), text);
    }
    if (found < 0 && &kind == &kCombo) window->SetWindowText(value);
}

}  // namespace

void DDX_CBIndex(CDataExchange* exchange, int id, int& index) {
    ExchangeIndex(exchange, id, index, kCombo);
}

void DDX_LBIndex(CDataExchange* exchange, int id, int& index) {
    ExchangeIndex(exchange, id, index, kList);
}

void DDX_CBString(CDataExchange* exchange, int id, CString& value) {
    ExchangeString(exchange, id, value, kCombo, false);
}

void DDX_LBString(CDataExchange* exchange, int id, CString& value) {
    ExchangeString(exchange, id, value, kList, false);
}

void DDX_CBStringExact(CDataExchange* exchange, int id, CString& value) {
    ExchangeString(exchange, id, value, kCombo, true);
}

void DDX_LBStringExact(CDataExchange* exchange, int id, CString& value) {
    ExchangeString(exchange, id, value, kList, true);
}
