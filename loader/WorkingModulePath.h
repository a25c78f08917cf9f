#pragma once
// Where the working module lies: beside the loader, named after the loader's own file
// without its extension, followed by "Working.dll" (C:\Apps\Loader.arx loads
// C:\Apps\LoaderWorking.dll).

#include <string>

namespace loader {

// From the loader's full path; only the file name's extension is cut, so a '.' in a folder
// name stays. Empty when the loader's path is unknown (empty).
std::wstring WorkingModulePath(const std::wstring& loaderPath);

}  // namespace loader
