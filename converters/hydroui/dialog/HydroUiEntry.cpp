/*
 * Opens the calculation dialog with this library's resources and runs the runner with a bounded
 * wait.
 */
#include "converters/hydroui/dialog/HydroUiEntry.h"

#include <algorithm>
#include <cstdint>

#include "converters/hydroui/dialog/CalcModelDlg.h"
#include "converters/hydroui/module/HydroUiModule.h"
#include "converters/hydroui/runner/RunnerStart.h"

namespace wl::zulu {

std::intptr_t ShowCalcModelDlg(const CString& path, bool lockKind, CWnd* parent) {
    // Must stand before the dialog and outlive it, since the dialog's resources are needed until
    // DoModal returns.
    const CModuleResourceScope resources;
    CCalcModelDlg dialog(path, lockKind, parent);
    return dialog.DoModal();
}

// Multiplied in 64 bits: 5000000 seconds make 5000000000 milliseconds, which do not fit a DWORD
// and are cut to 4294967294.
bool RunZuluRunnerTask(const CString& path, CString& error) {
    // Kept below INFINITE, which would wait for ever.
    const std::uint64_t limit =
        std::min<std::uint64_t>(std::uint64_t{RunnerTimeLimitSeconds()} * 1000, 0xFFFFFFFEu);
    return RunRunner(RunnerBeside(HydroUiModuleFile()), path, static_cast<DWORD>(limit), error);
}

}  // namespace wl::zulu
