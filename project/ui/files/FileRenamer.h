#pragma once
// Renames project files, also while the drawing is open: a closed file is moved, an open
// drawing is saved under the new name and its old file deleted.

#include "project/model/ProjectEvents.h"

namespace kest::project {

class CFileRenamer : public IFileRename {
public:
    // `newName` is a bare file name; the file stays in its folder. Empty on failure.
    CString Rename(const CString& filePath, const CString& newName) override;
};

}  // namespace kest::project
