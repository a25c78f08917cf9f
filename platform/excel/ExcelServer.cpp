/*
 * Points the class at the library in the running executable's own folder, writing nothing when the
 * class already has an entry.
 */
#include "platform/excel/ExcelServer.h"

#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/registry/InprocServer.h"
#include "platform/com/Dispatch.h"

namespace platform::excel {

bool EnsureExcelServer() {
    if (IsInprocServerRegistered(CLSID_Application)) return true;
    wchar_t program[4096] = {};
    const DWORD length = GetModuleFileNameW(nullptr, program, 4096);
    const PathSplit split = SplitPath(std::wstring_view(program, length));
    // The folder and the file name are joined as they are, so the folder must end in its
    // separator.
    return com::RegisterProgId(kProgId, CLSID_Application) &&
           RegisterInprocServer(CLSID_Application, std::wstring(split.folder) + kServerFile);
}

}  // namespace platform::excel
