#pragma once
// The files behind Win32 handles. A handle is a number that names an entry, so
// a stale or made-up handle is refused instead of reaching a freed object, and
// a call in progress keeps its file alive while another thread closes it.

#include <memory>

#include "platform/base/files/FileApi.h"
#include "platform/base/files/UniqueFd.h"

namespace platform {

struct OpenFile {
    UniqueFd fd;
    bool canRead = false;
    bool canWrite = false;
};

HANDLE AddOpenFile(std::shared_ptr<OpenFile> file);
// The file of a live handle, or nullptr.
std::shared_ptr<OpenFile> FindOpenFile(HANDLE handle);
// Removes the handle; its file, or nullptr when the handle was not live.
std::shared_ptr<OpenFile> RemoveOpenFile(HANDLE handle);

}  // namespace platform
