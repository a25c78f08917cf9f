#pragma once
// Dialog data exchange: DoDataExchange moves values between a dialog's variables and
// its controls; a failed check throws out of the exchange and keeps the dialog open.

#include "platform/base/strings/CString.h"
#include "platform/ui/Window.h"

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
// A check box's state (BST_UNCHECKED, BST_CHECKED).
void DDX_Check(CDataExchange* exchange, int id, int& value);
