// Any bytes as a project file: read under its lock and, when they read, saved again.

#include "fuzz/FuzzInput.h"
#include "platform/base/strings/Utf8.h"
#include "project/model/ProjectHolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString file(
        platform::Utf8ToWide(kest::fuzz::WriteInput(data, size, "project.prj").string()).c_str());
    kest::project::CProjectHolder project;
    if (project.Load(file)) project.Save(file);
    return 0;
}
