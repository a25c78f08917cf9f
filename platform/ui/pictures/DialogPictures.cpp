#include "platform/ui/pictures/DialogPictures.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/pictures/DialogPicture.h"
#include "platform/ui/pictures/PngFile.h"

namespace platform::ui {

namespace {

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

}  // namespace

bool SetDialogPictureFolder(const std::string& folder, std::wstring& error) {
    Folder() = PictureFolder{};
    if (folder.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        error = L"Cannot make the folder for dialog pictures " + Utf8ToWide(folder) +
                (failure ? L": " + Utf8ToWide(failure.message()) : std::wstring());
        return false;
    }
    Folder().path = folder;
    return true;
}

const std::string& DialogPictureFolder() { return Folder().path; }

std::string DialogPictureName(int number, const std::wstring& dialogName) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d-", number);
    std::wstring name = dialogName;
    for (wchar_t& ch : name)
        if (!FileNameCharacter(ch)) ch = L'_';
    return digits + WideToUtf8(name) + ".png";
}

bool PictureShownDialog(HWND dialog, const std::wstring& dialogName, int pointSize) {
    PictureFolder& folder = Folder();
    if (folder.path.empty()) return true;
    const std::string path =
        (std::filesystem::path(folder.path) / DialogPictureName(++folder.shown, dialogName))
            .string();
    std::wstring error;
    try {
        if (WritePng(path, PictureOfWindow(dialog, pointSize), error)) return true;
    } catch (const std::exception& failure) {
        error = Utf8ToWide(failure.what());
    }
    std::cerr << "The picture of the dialog " << WideToUtf8(dialogName)
              << " was not written: " << WideToUtf8(error) << '\n';
    return false;
}

}  // namespace platform::ui
