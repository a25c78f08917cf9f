#pragma once
// Dialog data exchange: DoDataExchange moves values between a dialog's variables and
// its controls; a failed check throws out of the exchange and keeps the dialog open.

#include "platform/base/strings/CString.h"
#include "platform/ui/windows/Window.h"

class CWnd;

// Thrown by CDataExchange::Fail; UpdateData catches it.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control with the id; the exchange remembers it for Fail.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // The control the last exchange prepared, or null.
    HWND LastControl() const;
    // On a save: focuses the last prepared control (an edit gets its text selected),
    // then ends the exchange.
    [[noreturn]] void Fail();

private:
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

// Attaches the control object to the dialog's item on the first exchange.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDX_Text(CDataExchange* exchange, int id, CString& value);
// Numbers as text: a text that is not a number of the type (blanks around it aside) shows
// a message box and fails the exchange.
void DDX_Text(CDataExchange* exchange, int id, int& value);
void DDX_Text(CDataExchange* exchange, int id, UINT& value);
void DDX_Text(CDataExchange* exchange, int id, long& value);
void DDX_Text(CDataExchange* exchange, int id, double& value);
void DDX_Text(CDataExchange* exchange, int id, float& value);
// A check box's state (BST_UNCHECKED, BST_CHECKED).
void DDX_Check(CDataExchange* exchange, int id, int& value);
// The index of the checked radio button of the group that starts at the control (a
// control with WS_GROUP); -1 for none.
void DDX_Radio(CDataExchange* exchange, int id, int& value);

// A combo box's or list box's selected index (-1 for none).
void DDX_CBIndex(CDataExchange* exchange, int id, int& index);
void DDX_LBIndex(CDataExchange* exchange, int id, int& index);
// Its text: loaded by selecting the first item that starts with it (an editable combo
// takes the text as typed when none does); saved from the field, else the selected item.
void DDX_CBString(CDataExchange* exchange, int id, CString& value);
void DDX_LBString(CDataExchange* exchange, int id, CString& value);
// The same, with the item of exactly that text (any case).
void DDX_CBStringExact(CDataExchange* exchange, int id, CString& value);
void DDX_LBStringExact(CDataExchange* exchange, int id, CString& value);
