#include "project/ui/properties/DiskTexts.h"

#include <array>
#include <ctime>
#include <memory>

#include "errors/Mishap.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FindFile.h"
#include "project/model/ProjectTexts.h"

namespace kest::project {

namespace {

struct FindCloser {
    void operator()(void* search) const { FindClose(search); }
};

std::uint64_t FoundSize(const WIN32_FIND_DATAW& found) {
    return (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
}

bool IsFolder(const WIN32_FIND_DATAW& found) {
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

CString SizeText(std::uint64_t bytes) {
    struct Unit {
        std::uint64_t below;
        int shift;
        const CString& name;
    };
    // Whole-number limits: a logarithm would put 2^30 bytes a hair below 30.
    const std::array<Unit, 3> units = {Unit{1ull << 10, 0, ui::UnitBytes},
                                       Unit{1ull << 20, 10, ui::UnitKilobytes},
                                       Unit{1ull << 30, 20, ui::UnitMegabytes}};
    int shift = 30;
    const CString* name = &ui::UnitGigabytes;
    for (const Unit& unit : units) {
        if (bytes < unit.below) {
            shift = unit.shift;
            name = &unit.name;
            break;
        }
    }
    const double shown = static_cast<double>(bytes) / static_cast<double>(1ull << shift);
    CString text;
    text.Format(ui::SizeFormat, shown, static_cast<const wchar_t*>(*name),
                static_cast<long long>(bytes));
    return text;
}

CString FileTimeText(const FILETIME& time) {
    time_t seconds = platform::UnixFromFileTime(time).tv_sec;
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) throw Mishap::CRuntimeError(L"Invalid file time");
    if (local.tm_year < 0) {
        seconds = 0;
        if (localtime_r(&seconds, &local) == nullptr)
            throw Mishap::CRuntimeError(L"Invalid file time");
    }
    char text[128];
    if (std::strftime(text, sizeof(text), "%x %X", &local) == 0) return {};
    return CString(text);
}

CString AttributeText(DWORD attributes) {
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    const std::array<std::pair<DWORD, const CString*>, 5> words = {{
        {FILE_ATTRIBUTE_READONLY, &ui::AttrReadOnly},
        {FILE_ATTRIBUTE_HIDDEN, &ui::AttrHidden},
        {FILE_ATTRIBUTE_SYSTEM, &ui::AttrSystem},
        {FILE_ATTRIBUTE_ARCHIVE, &ui::AttrArchive},
        {kFileAttributeCompressed, &ui::AttrCompressed},
    }};
    CString text;
    for (const auto& [bit, word] : words) {
        if ((attributes & bit) == 0) continue;
        if (!text.IsEmpty()) text += L", ";
        text += *word;
    }
    return text;
}

bool CountFolderContent(const CString& folder, FolderContent& content) {
    CString root = folder;
    if (root.Right(1) != L"\\") root += L"\\";
    WIN32_FIND_DATAW found{};
    HANDLE first = FindFirstFileW(root + L"*.*", &found);
    if (first == INVALID_HANDLE_VALUE) return false;
    const std::unique_ptr<void, FindCloser> search(first);
    do {
        const CString name = found.cFileName;
        if (IsFolder(found) && name == L"..") continue;
        if (IsFolder(found) && name == L".") {
            if (content.created.IsEmpty()) content.created = FileTimeText(found.ftCreationTime);
            continue;
        }
        content.size += FoundSize(found);
        if (!IsFolder(found)) {
            ++content.files;
            continue;
        }
        ++content.folders;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) continue;
        FolderContent inner;
        if (!CountFolderContent(root + name, inner)) return false;
        content.size += inner.size;
        content.folders += inner.folders;
        content.files += inner.files;
    } while (FindNextFileW(search.get(), &found));
    return true;
}

}  // namespace kest::project
