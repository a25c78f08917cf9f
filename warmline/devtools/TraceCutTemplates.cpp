#include "warmline/devtools/TraceCutTemplates.h"

#include <optional>
#include <utility>
#include <vector>

#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/shell/Folders.h"
#include "warmline/trace-cut-drawing/TraceCutEditing.h"
#include "warmline/trace-cuts/TraceCutDrawer.h"
#include "warmline/trace-cuts/TraceCutEditorDlg.h"
#include "warmline/trace-cuts/TraceCutFiles.h"

namespace wl {

namespace {

constexpr const wchar_t* kCutGroup = L"trace-cut-opt";

// The project as the cross sections draw theirs, at the origin at its own scale.
bool DrawAtOrigin(CTraceCutProject& project, const CDeviceConstructHolder& constructions) {
    CTraceCutDrawer2D drawer(
        constructions, GetProjectConfigFile(OptionValue<CString>(kCutGroup, L"cut-opt-file")));
    AcDbObjectIdArray ids;
    AcDbExtents extents;
    return drawer.Draw(project, AcGePoint3d::kOrigin, project.GetScale(), ids, extents,
                       OptionValue<CDeviceOpt>(kCutGroup, L"cut-opt"));
}

}  // namespace

void TestTraceCutTemplates() {
    CAppConfig& config = GetApp()->GetConfig();
    // A missing file leaves the templates as they were; the editor opens all the same.
    config.GetTraceCutTemplates().Load(g_crossSectionFolder.GetPath() + kTraceCutTemplatesFile);
    const std::vector<double> scales = {1.0, 0.1, 0.05, 0.02};
    std::optional<TraceCutEditorSources> sources = HostEditorSources(scales);
    const CDeviceConstructHolder* constructions = config.GetDeviceConstructHolder();
    if (!sources || constructions == nullptr) return;
    CTraceCutEditorDlg editor(std::move(*sources));
    plan::ShowPlanDialog(editor);
    const CTraceCutProject* chosen = editor.FindResultProject();
    if (chosen == nullptr) {
        acutPrintf(L"\nНе найден проект!");
        return;
    }
    CTraceCutProject project = *chosen;
    if (!DrawAtOrigin(project, *constructions)) {
        acutPrintf(L"\nПроект не нарисован!");
        return;
    }
    SaveTraceCutLibrary();
}

}  // namespace wl
