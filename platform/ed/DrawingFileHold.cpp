/*
 * Keeps a drawing's file open, with an owner record written after the open succeeds and removed
 * after the handle closes.
 */
#include "platform/ed/DrawingFileHold.h"

#include <utility>

#include "platform/ed/WhoHasInfo.h"

namespace platform::ed {

DrawingFileHold::DrawingFileHold(std::wstring path) : m_path(std::move(path)) {
    m_file = CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (holds()) WriteOwnerRecord(m_path);
}

DrawingFileHold::~DrawingFileHold() {
    // No record was written without the file, so none is removed.
    if (!holds()) return;
    CloseHandle(m_file);
    RemoveOwnerRecord(m_path);
}

}  // namespace platform::ed
