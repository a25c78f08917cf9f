/*
 * Gives each file extension a fixed index in the system image lists, kept in a process-wide map
 * that grows as new extensions turn up.
 */
#include "platform/ui/dialogs/ShellIcons.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <mutex>

#include "platform/base/files/PathParts.h"
#include "platform/ui/dialogs/Shell.h"
#include "platform/ui/windows/ImageList.h"

namespace platform::ui {

int ExtensionIcon(const std::wstring& fileName) {
    const std::wstring_view name = platform::SplitPath(fileName).name;
    std::wstring extension(platform::SplitExtension(name).extension);
    if (extension.empty()) return kFileIcon;
    for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
    static std::mutex mutex;
    static std::map<std::wstring, int> icons;
    // The lock covers both the lookup and the growth of the lists, so two threads cannot give one
    // extension two indexes.
    std::lock_guard lock(mutex);
    const auto found = icons.find(extension);
    if (found != icons.end()) return found->second;
    CImageList* small = CImageList::FromHandle(SystemImageList(true));
    CImageList* large = CImageList::FromHandle(SystemImageList(false));
    // Both lists keep one index per icon, whatever was added to one of them alone.
    const int index = std::max(small->GetImageCount(), large->GetImageCount());
    // With 40 small and 42 large images the index is 42, so 3 are added to the small list and 1 to
    // the large.
    small->AddImages(index + 1 - small->GetImageCount());
    large->AddImages(index + 1 - large->GetImageCount());
    icons.emplace(extension, index);
    return index;
}

}  // namespace platform::ui
