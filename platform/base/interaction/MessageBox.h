#pragma once
// The message boxes of MFC and Win32.

#include "platform/base/system/MessageBoxStyles.h"
#include "platform/base/system/Types.h"

// The MFC application message box: caption is the application's name.
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = UINT(-1));
int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// The application name that AfxMessageBox shows as caption.
const wchar_t* AfxGetAppName();
void AfxSetAppName(const wchar_t* name);
