/*
 * Saves a numbered PNG of each dialog, message box and file dialog shown while a picture folder is
 * set. SetDialogPictureFolder switches this on and off and hooks boxes and file dialogs into the
 * interaction service; other dialogs come in through PictureShownDialog. All of them end in
 * WritePicture, which shares one folder and one running number for the whole process, kept in
 * Folder().
 */
#include "platform/ui/pictures/DialogPictures.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string_view>
#include <system_error>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ui/pictures/BoxPictures.h"
#include "platform/ui/pictures/DialogPicture.h"
#include "platform/ui/pictures/PngFile.h"

namespace platform::ui {

namespace {

// An empty path means that no pictures are taken.
struct PictureFolder {
    std::string path;
    int shown = 0;
};

PictureFolder& Folder() {
    static PictureFolder folder;
    return folder;
}

// Separators, wildcards and control characters: what no drive's file names may hold.
bool FileNameCharacter(wchar_t ch) {
    return ch >= L' ' && std::wstring_view(L"/\\:*?\"<>|").find(ch) == std::wstring_view::npos;
}

// Writes the next picture when a folder is set; a picture that cannot be written is told on
// standard error.
bool WritePicture(const std::wstring& name, const std::function<Picture()>& take) {
    PictureFolder& folder = Folder();
    // No folder is no failure, and `take` is not called, so nothing is drawn for nothing.
    if (folder.path.empty()) return true;
    const std::string path =
        (std::filesystem::path(folder.path) / DialogPictureName(++folder.shown, name)).string();
    std::wstring error;
    try {
        if (WritePng(path, take(), error)) return true;
    } catch (const std::exception& failure) {
        // Taking a picture may throw, as PictureOfWindow does for a dead window; the exception
        // ends here and does not reach the code showing the dialog.
        error = Utf8ToWide(failure.what());
    }
    std::cerr << "The picture of the dialog " << WideToUtf8(name)
              << " was not written: " << WideToUtf8(error) << '\n';
    return false;
}

}  // namespace

bool SetDialogPictureFolder(const std::string& folder, std::wstring& error) {
    // The old folder, number and hooks go first, so every early return below, the one after an
    // error included, leaves pictures switched off. Numbering starts again at 1.
    Folder() = PictureFolder{};
    Interaction::instance().SetShowingHooks({});
    if (folder.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        error = L"Cannot make the folder for dialog pictures " + Utf8ToWide(folder) +
                (failure ? L": " + Utf8ToWide(failure.message()) : std::wstring());
        return false;
    }
    Folder().path = folder;
    // Boxes and file dialogs are pictured as they appear, named by their captions.
    Interaction::instance().SetShowingHooks(
        {[](const ShownMessage& box) {
             // The box is captured by reference, which holds because WritePicture calls the
             // function before it returns. Its result is dropped: the failure has been told and
             // the box is shown regardless.
             WritePicture(box.caption, [&] { return PictureOfMessageBox(box); });
         },
         [](const PathDialogRequest& request) {
             WritePicture(request.title, [&] { return PictureOfPathDialog(request); });
         }});
    return true;
}

// Refers to the live setting, so the text changes with the next SetDialogPictureFolder.
const std::string& DialogPictureFolder() { return Folder().path; }

// Number 7 and the name "Save as?" give "07-Save as_.png". Two digits keep files in order up to
// 99; larger numbers just grow longer.
std::string DialogPictureName(int number, const std::wstring& dialogName) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d-", number);
    std::wstring name = dialogName;
    for (wchar_t& ch : name)
        if (!FileNameCharacter(ch)) ch = L'_';
    return digits + WideToUtf8(name) + ".png";
}

// True also when no folder is set; false only when a picture was wanted and not written.
bool PictureShownDialog(HWND dialog, const std::wstring& dialogName, int pointSize) {
    return WritePicture(dialogName, [&] { return PictureOfWindow(dialog, pointSize); });
}

}  // namespace platform::ui
