#include "platform/ui/pictures/BoxPictures.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/Wildcards.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/pictures/Canvas.h"
#include "platform/ui/pictures/DialogPicture.h"
#include "platform/ui/windows/StockIcons.h"
#include "platform/ui/windows/Window.h"

namespace platform::ui {

namespace {

// The system's message font (9 points) and its spacing, in pixels at 96 dots an inch.
constexpr int kBoxPoints = 9;
constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMinimumTextWidth = 180;
constexpr int kMaximumTextWidth = 420;
constexpr int kBoxIcon = 32;

// A window the picture is taken of, destroyed with its children once taken.
class TemporaryWindow {
public:
    TemporaryWindow(const std::wstring& caption, int width, int height)
        : m_window(CreateWindowExW(0, L"#32770", caption.c_str(),
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, width,
                                   height, nullptr, nullptr, nullptr, nullptr)) {}
    ~TemporaryWindow() {
        if (m_window != nullptr) DestroyWindow(m_window);
    }
    TemporaryWindow(const TemporaryWindow&) = delete;
    TemporaryWindow& operator=(const TemporaryWindow&) = delete;

    HWND Add(const wchar_t* className, const std::wstring& text, DWORD style, const RECT& at,
             int id = 0) const {
        return CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left,
                               at.top, at.right - at.left, at.bottom - at.top, m_window,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr,
                               nullptr);
    }
    // A row of buttons at the right of the line from `top`, the first the default.
    void AddButtons(const std::vector<std::wstring>& captions, int right, int top) const {
        int left = right - static_cast<int>(captions.size()) * (kButtonWidth + kGap) + kGap;
        for (std::size_t at = 0; at < captions.size(); ++at) {
            Add(L"Button", captions[at], at == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                RECT{left, top, left + kButtonWidth, top + kButtonHeight});
            left += kButtonWidth + kGap;
        }
    }
    Picture Take() const { return PictureOfWindow(m_window, kBoxPoints); }

private:
    HWND m_window;
};

// The icon's opaque pixels over the picture, its corner at `at`.
void PaintIcon(Picture& picture, const KestIcon& icon, POINT at) {
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (const COLORREF pixel = icon.pixels[static_cast<std::size_t>(y * icon.width + x)];
                pixel != CLR_INVALID && picture.Contains(at.x + x, at.y + y))
                picture.Blend(at.x + x, at.y + y, pixel, 255);
}

GlyphFont BoxFont() { return GlyphFont{MulDiv(kBoxPoints, 96, 72), false}; }

// The parts of `text` between the separators, empty parts left out.
std::vector<std::wstring> Parts(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The types of a filter "Text|*.txt|All|*.*||" up to the empty field that ends it: each a
// description, then its patterns.
std::vector<std::pair<std::wstring, std::wstring>> FilterTypes(const std::wstring& filter) {
    std::vector<std::pair<std::wstring, std::wstring>> types;
    const std::wstring_view fields = std::wstring_view(filter).substr(0, filter.find(L"||"));
    const std::vector<std::wstring> parts = Parts(fields, L'|');
    for (std::size_t i = 0; i < parts.size(); i += 2)
        types.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : std::wstring());
    return types;
}

// The search masks of the filter's first type, "*.dwg;*.dxf" read as two; any name without a
// filter.
std::vector<std::wstring> FirstTypeMasks(const std::wstring& filter) {
    const auto types = FilterTypes(filter);
    return types.empty() ? std::vector<std::wstring>{L"*.*"} : Parts(types.front().second, L';');
}

}  // namespace

Picture PictureOfMessageBox(const ShownMessage& box) {
    std::vector<std::wstring> captions;
    const int chosen = Interaction::DefaultButton(box.type);
    for (const int button : Interaction::Buttons(box.type)) {
        std::wstring caption = Interaction::ButtonName(button);
        for (const auto& [relabelled, worn] : box.relabelled)
            if (relabelled == button) caption = worn;
        captions.insert(button == chosen ? captions.begin() : captions.end(), caption);
    }
    const GlyphFont font = BoxFont();
    int width = kMinimumTextWidth;
    for (const std::wstring& line : TextLines(box.text, kMaximumTextWidth, false, font))
        width = std::max(width, std::min(kMaximumTextWidth, GlyphLineWidth(line, font)));
    const int lines = static_cast<int>(TextLines(box.text, width, true, font).size());
    const int textHeight = lines * GlyphLineHeight(font);
    // The box's icon stands at the left of its text.
    const std::unique_ptr<const KestIcon> icon(
        static_cast<const KestIcon*>(MessageBoxIcon(box.type, kBoxIcon)));
    const int textLeft = icon != nullptr ? kMargin + kBoxIcon + kMargin : kMargin;
    const int buttons = static_cast<int>(captions.size()) * (kButtonWidth + kGap) - kGap;
    const int clientWidth = std::max(textLeft + width, kMargin + buttons) + kMargin;
    const int band = std::max(textHeight, icon != nullptr ? kBoxIcon : 0) + 2 * kMargin;
    const TemporaryWindow window(box.caption, clientWidth, band + kButtonHeight + 2 * kMargin);
    // The text on white above the face that holds the buttons, as the system draws a box.
    window.Add(L"Static", L"", SS_WHITERECT, RECT{0, 0, clientWidth, band});
    window.Add(L"Static", box.text, SS_LEFT | SS_NOPREFIX,
               RECT{textLeft, kMargin, textLeft + width, kMargin + textHeight});
    window.AddButtons(captions, clientWidth - kMargin, band + kMargin);
    Picture picture = window.Take();
    if (icon != nullptr) {
        // The client area lies inside the frame's border, below the caption.
        const int border = (picture.Width() - clientWidth) / 2;
        const int top = picture.Height() - border - (band + kButtonHeight + 2 * kMargin);
        PaintIcon(picture, *icon, POINT{border + kMargin, top + kMargin});
    }
    return picture;
}

std::vector<std::wstring> PathDialogEntries(const PathDialogRequest& request) {
    namespace fs = std::filesystem;
    const PathSplit initial = SplitPath(request.initialName);
    std::error_code error;
    const fs::path folder =
        initial.folder.empty() ? fs::current_path(error) : fs::path(DiskPath(initial.folder));
    std::vector<std::wstring> folders;
    std::vector<std::wstring> files;
    const std::vector<std::wstring> masks = FirstTypeMasks(request.filter);
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::wstring name = Utf8ToWide(entry->path().filename().string());
        if (entry->is_directory(error)) {
            folders.push_back(name);
        } else if (request.kind != PathDialogKind::Folder &&
                   std::ranges::any_of(masks, [&](const std::wstring& mask) {
                       return MatchesWildcard(name, mask);
                   })) {
            files.push_back(name);
        }
    }
    std::ranges::sort(folders);
    std::ranges::sort(files);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

Picture PictureOfPathDialog(const PathDialogRequest& request) {
    constexpr int kWidth = 560;
    constexpr int kLabelWidth = 90;
    constexpr int kRow = 30;
    const bool folder = request.kind == PathDialogKind::Folder;
    const int fields = folder ? 1 : 2;
    const int listBottom = 300;
    const int height = listBottom + kMargin + fields * kRow + kButtonHeight + kMargin;
    const std::wstring title = !request.title.empty()
                                   ? request.title
                                   : (request.kind == PathDialogKind::Save ? L"Save As"
                                      : folder                             ? L"Browse For Folder"
                                                                           : L"Open");
    const TemporaryWindow window(title, kWidth, height);
    const HWND list = window.Add(L"ListBox", L"", WS_BORDER,
                                 RECT{kMargin, kMargin, kWidth - kMargin, listBottom});
    for (const std::wstring& entry : PathDialogEntries(request))
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    const RECT field{kMargin + kLabelWidth, 0, kWidth - kMargin, kButtonHeight};
    int top = listBottom + kMargin;
    window.Add(L"Static", folder ? L"Folder:" : L"File name:", SS_LEFT | SS_CENTERIMAGE,
               RECT{kMargin, top, kMargin + kLabelWidth, top + kButtonHeight});
    window.Add(L"Edit", request.initialName, WS_BORDER | ES_AUTOHSCROLL,
               RECT{field.left, top, field.right, top + kButtonHeight});
    if (!folder) {
        top += kRow;
        window.Add(L"Static", L"Files of type:", SS_LEFT | SS_CENTERIMAGE,
                   RECT{kMargin, top, kMargin + kLabelWidth, top + kButtonHeight});
        const HWND types = window.Add(L"ComboBox", L"", CBS_DROPDOWNLIST | WS_VSCROLL,
                                      RECT{field.left, top, field.right, top + 200});
        for (const auto& [description, patterns] : FilterTypes(request.filter))
            SendMessageW(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(description.c_str()));
        SendMessageW(types, CB_SETCURSEL, 0, 0);
    }
    const std::wstring action = folder                                 ? L"OK"
                                : request.kind == PathDialogKind::Save ? L"Save"
                                                                       : L"Open";
    window.AddButtons({action, L"Cancel"}, kWidth - kMargin, top + kRow);
    return window.Take();
}

}  // namespace platform::ui
