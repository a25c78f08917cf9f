#include "plinth/common/UnreadFileNotice.h"

#include "platform/ed/CommandLine.h"

namespace cmnCommonFuncs {

KeptBeside KeepUnreadFile(const CString& path, const wchar_t* keptText,
                          const wchar_t* notKeptText) {
    CString kept;
    const KeptBeside result = KeepBeside(path, kept);
    if (result == KeptBeside::kKept) acutPrintf(keptText, path.GetString(), kept.GetString());
    if (result == KeptBeside::kNotKept) acutPrintf(notKeptText, path.GetString(), kept.GetString());
    return result;
}

}  // namespace cmnCommonFuncs
