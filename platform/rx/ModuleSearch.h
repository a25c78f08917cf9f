#pragma once
// Where a module named as the product names it ("Plinth.dll", "Warmline.arx", a path) is
// found on disk: the name as given when it holds a folder; otherwise in each folder of
// $KEST_MODULE_PATH (separated by ":"), then beside the program and in the "lib" folder
// beside the program's folder. In each folder the file of that name is taken, else the
// shared library "lib<name without extension>.so".

#include <filesystem>
#include <optional>
#include <string>

namespace platform::rx {

std::optional<std::filesystem::path> FindModuleFile(const std::wstring& moduleName);

}  // namespace platform::rx
