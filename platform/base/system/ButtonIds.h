#pragma once
// The ids of the standard buttons (the results of message boxes and dialogs) and of controls
// that need none, as plain defines: resource scripts include this header too.

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11
#define IDC_STATIC (-1)
