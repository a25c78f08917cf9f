#pragma once
// Pictures of dialogs as they are shown, written into a folder for a person to look at
// the layouts: once a folder is set, each dialog, modal or modeless, message box and file
// dialog shown becomes "<NN>-<name>.png" there, numbered from 01 in the order they were
// shown (a box and a file dialog named by their captions).

#include <string>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

// Makes the folder when it is missing and starts the numbering again; an empty path stops
// the pictures. False, with the reason, when the folder cannot be made.
bool SetDialogPictureFolder(const std::string& folder, std::wstring& error);
const std::string& DialogPictureFolder();

// The file name of a picture: the number, at least two digits, and the dialog's name with
// each character a file name cannot carry as '_'.
std::string DialogPictureName(int number, const std::wstring& dialogName);

// Called once the dialog is initialised and its data exchanged: writes its picture when a
// folder is set (`pointSize`: its template's font). A picture that cannot be written is
// told on standard error and the dialog goes on; false then.
bool PictureShownDialog(HWND dialog, const std::wstring& dialogName, int pointSize);

}  // namespace platform::ui
