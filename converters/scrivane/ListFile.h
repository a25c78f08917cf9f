#pragma once
// Writing one container's element file.

#include <string>

#include "converters/scrivane/Containers.h"

namespace CPipe {

enum class ListFileResult { NothingToWrite, Written, Failed };

// The file is written beside its place and renamed over it, so a failed write leaves
// what was there before.
ListFileResult WriteListFile(const IParamHolderList& list, const std::wstring& path);

// Replaces the file by the bytes; false when they were not all written.
bool WriteScriptFile(const std::wstring& path, const std::string& bytes);

}  // namespace CPipe
