#pragma once
// What the property rows show of files and folders on disk: sizes, times, attributes and
// the content of a folder tree.

#include <cstdint>

#include "platform/base/strings/CString.h"
#include "platform/base/system/FileTime.h"
#include "platform/base/system/Types.h"

namespace kest::project {

// "1.50 кб (1536 байт)": the size in the largest unit not above it, and the whole count.
CString SizeText(std::uint64_t bytes);
// The local time as the C library's "%x %X"; times before 1900 show the time 0.
// Throws Mishap::CRuntimeError when the time cannot be converted.
CString FileTimeText(const FILETIME& time);
// The words of the read-only, hidden, system, archive and compressed bits, joined by ", ".
CString AttributeText(DWORD attributes);
// The compressed bit, which the layer's file attributes do not name.
inline constexpr DWORD kFileAttributeCompressed = 0x800;

struct FolderContent {
    std::uint64_t size = 0;
    int folders = 0;
    int files = 0;
    CString created;
};

// Counts the tree below the folder; false when it or a folder below cannot be listed.
// Links to folders count as folders and are not followed, so a loop ends.
bool CountFolderContent(const CString& folder, FolderContent& content);

}  // namespace kest::project
