#pragma once
// One project of the solution: its file, its name as the notebook shows it, and the drawings
// it lists.

#include <vector>

#include "platform/base/strings/CString.h"

namespace kest::project {
class CProjectHolder;
}

namespace wl {

struct ProjectEntry {
    // Takes the path and the drawing files of a loaded project, in its file order; the
    // name is the caller's.
    bool Fill(kest::project::CProjectHolder& holder);
    // Reads the project file again; false, the entry as it was, when it cannot be loaded.
    bool Reload(const CString& path);
    const std::vector<CString>& GetDrawings() const { return drawings; }
    // Exact comparison: a path in other letter case is another file.
    bool ContainsDrawing(const CString& path) const;

    CString projectPath;
    CString treeName;
    std::vector<CString> drawings;
};

}  // namespace wl
