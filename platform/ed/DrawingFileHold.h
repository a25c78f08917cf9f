#pragma once
// An open drawing's file held as the CAD program holds it: others, in this process or any
// other, may read it but not write, move or delete it (a sharing violation, 32), and the
// owner record beside it names this session's user and computer until the hold ends.

#include <string>

#include "platform/base/files/FileApi.h"

namespace platform::ed {

class DrawingFileHold {
public:
    // Holds nothing when the file cannot be opened.
    explicit DrawingFileHold(std::wstring path);
    ~DrawingFileHold();
    DrawingFileHold(const DrawingFileHold&) = delete;
    DrawingFileHold& operator=(const DrawingFileHold&) = delete;

    bool holds() const { return m_file != INVALID_HANDLE_VALUE; }
    const std::wstring& path() const { return m_path; }

private:
    std::wstring m_path;
    HANDLE m_file = INVALID_HANDLE_VALUE;
};

}  // namespace platform::ed
