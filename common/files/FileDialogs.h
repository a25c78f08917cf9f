#pragma once
// The shell's dialogs in front of the user: choosing a file or a folder,
// opening a file with its program, showing it in the file manager, and
// attaching numbered copies of files to a folder and giving them back.
// Modal, on the user-interface thread; failures show a warning box.

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// The open-file dialog titled `title`, offering files of `extension`
// (without point) and all files; the chosen file must exist. On OK `path`
// gets its full path. `unused1` and `unused2` are not read.
bool getFile(const CString& title, const CString& unused1, const CString& extension,
             const CString& unused2, CString& path);
// The chosen folder ending in a separator; empty when none was chosen.
CString ReturnFolder(HWND owner, CString title);
// Opens the file with its program.
bool FileWork_View(const CString& path);
// Shows the folder of the path in the file manager.
bool ExplorerGoTo(const CString& path);
// Lets the user choose a file and copies it into `folder` (ending in a
// separator) under the first free numbered name "0001_name"; `name` gets that
// name, also when the copy fails.
bool FileWork_Set(CString& name, const CString& folder);
// Copies the file into a folder the user chooses, without its number.
void FileWork_Get(const CString& path, HWND owner);

}  // namespace cmnCommonFuncs
