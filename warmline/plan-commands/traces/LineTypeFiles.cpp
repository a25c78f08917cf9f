#include "platform/base/files/CopyFile.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/system/LastError.h"
#include "platform/ed/CommandLine.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/traces/TraceCommand.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

struct CopiedFile {
    const wchar_t* option;
    const wchar_t* target;
    const wchar_t* missing;
};

constexpr CopiedFile kCopied[] = {
    {L"LineTypeTemplatePath", L"WL.lin", L"\nНе найден файл типов линий!"},
    {L"ShapeTemplatePath", L"WL.shx", L"\nНе найден файл геометрическуих фигур для типов линий!"},
};

}  // namespace

void CopyLineTypeFiles() {
    CString project;
    if (!CurrentProjectFile(project)) return;
    const std::wstring_view folder = platform::SplitPath(project.GetString()).folder;
    for (const CopiedFile& file : kCopied) {
        const CString& source = OptionValue<CString>(L"trace-opt", file.option);
        const std::wstring target = std::wstring(folder) + file.target;
        // A copy already in the project folder is the project's own: it is never replaced.
        if (!CopyFileW(source, target.c_str(), TRUE) &&
            (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND))
            acutPrintf(L"%s", file.missing);
    }
}

}  // namespace wl::plan
