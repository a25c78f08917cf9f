#pragma once
// Where the program's own files are: the program file is named by the system, its
// configuration and language files lie beside it with the same base name.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace startup {

// The program's full path, or empty when the system cannot give it in `limit` characters.
CString ProgramPath(DWORD limit);
// The index of the last "\" or "/", or -1.
int LastSeparator(const CString& path);
// The program's folder with its trailing separator; empty without a program path.
CString ProgramFolder(DWORD limit);
// The folder, a backslash, the program's name without its last extension, and `extension`
// (".dat", ".lng"); empty without a program path.
CString FileBesideProgram(const wchar_t* extension);
// The leading decimal digits of `text` as a number; 0 when it starts with none.
int LeadingNumber(const CString& text);

}  // namespace startup
