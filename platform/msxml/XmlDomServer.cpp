/*
 * Makes the document class creatable by registering the library in the program's own folder. An
 * entry that already exists is kept as it stands, whether or not its library can be loaded.
 */
#include "platform/msxml/XmlDomServer.h"

#include <string>

#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/registry/InprocServer.h"
#include "platform/msxml/XmlDom.h"

namespace platform::msxml {

bool EnsureXmlDomServer() {
    if (IsInprocServerRegistered(MSXML2::CLSID_DOMDocument)) return true;
    wchar_t program[4096] = {};
    const DWORD length = GetModuleFileNameW(nullptr, program, 4096);
    const PathSplit split = SplitPath(std::wstring_view(program, length));
    return RegisterInprocServer(MSXML2::CLSID_DOMDocument,
                                std::wstring(split.folder) + kXmlDomServerFile);
}

}  // namespace platform::msxml
