#pragma once
// The texts the windows of the sheet share, replaced from the language file.

#include "platform/base/strings/CString.h"

namespace startup {

struct SheetTexts {
    CString aboutPrefix = L"О программе ";
    CString versionInfix = L", версия ";
    CString makerLine = L"© Кестора";
    CString columnProgram = L"Программа";
    CString columnLanguage = L"Язык";
    CString columnVersion = L"Версия";
};

}  // namespace startup
