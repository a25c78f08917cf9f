#pragma once
// The spreadsheet program's automation server as this machine has it: a component library
// serving the class that the program id "Excel.Application" names, over the workbook reader.
// Its user is scripted: each time a caller polls `Application.Visible` while the window
// shows, the next answer for the dialog "Excel" is taken: `row=` moves the active cell to
// that row, `rows=` selects that many rows from it, `sheet=` activates that sheet (from 1), a
// button of a command bar is clicked by its caption, and "Close" (or no answer at all) closes
// the window.

#include <string>

#include "platform/base/system/Guid.h"

namespace platform::excel {

inline constexpr wchar_t kProgId[] = L"Excel.Application";
inline constexpr CLSID CLSID_Application{
    0x6F1A3C52, 0x2B7E, 0x4C19, {0x9D, 0x41, 0x5E, 0x0B, 0x7A, 0xC2, 0x33, 0x18}};
// The library beside the programs that serves the class.
inline constexpr wchar_t kServerFile[] = L"ExcelApplication.so";
// The event interface of a command bar button, whose event 1 ("Click") has two arguments.
inline constexpr IID IID_CommandBarButtonEvents{
    0x000C0351, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Registers the program id and the library beside the running program, unless the class is
// registered already; false when the registry store cannot be written.
bool EnsureExcelServer();

}  // namespace platform::excel
