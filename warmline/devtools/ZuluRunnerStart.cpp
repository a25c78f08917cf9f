#include "warmline/devtools/ZuluRunnerStart.h"

#include <vector>

#include "converters/hydroui/runner/RunnerStart.h"
#include "platform/base/files/ProcessApi.h"
#include "platform/base/modules/ModuleFile.h"
#include "warmline/module/ModuleInstance.h"

namespace wl {

namespace {

CString ModuleFile() {
    std::vector<wchar_t> path(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(WarmlineInstance(), path.data(), static_cast<DWORD>(path.size()));
    return CString(path.data(), static_cast<int>(length));
}

}  // namespace

bool RunZuluRunner(const CString& exchangeFile, CString& error) {
    // The test calculation has no time limit: it waits for the runner however long it takes.
    return zulu::RunRunner(zulu::RunnerBeside(ModuleFile()), exchangeFile, INFINITE, error);
}

}  // namespace wl
