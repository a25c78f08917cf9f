/*
 * Builds a container's text in memory before touching the disk, then replaces its file.
 */
#include "converters/scrivane/ListFile.h"

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"

namespace CPipe {

ListFileResult WriteListFile(const IParamHolderList& list, const std::wstring& path) {
    std::string text;
    // With nothing to write, a file from an earlier run stays as it is.
    if (!list.BuildScript(text)) return ListFileResult::NothingToWrite;
    return WriteScriptFile(path, text) ? ListFileResult::Written : ListFileResult::Failed;
}

bool WriteScriptFile(const std::wstring& path, const std::string& bytes) {
    std::wstring error;
    return platform::ReplaceFile(platform::DiskPath(path), bytes, error);
}

}  // namespace CPipe
