// A module for the tests: commands that run the terrain library's dialogs and its terrain
// command in a session, so that scripts answer them end to end. The texts are Russian, as
// the main plug-in sets them at start-up for every library.
//   DTMCREATE  the terrain command; existing faces on "РЕЛЬЕФ" in colour 3, design faces on
//              "ПРОЕКТ" in colour 1
//   DTMPOINTS  the points by keyword, with the triangles offered; prints kind, count, layer
//   DTMOPT     a scale, then the collection options; prints the task
//   DTMCFG     the existing, then the design layers (";" between names), then the surface
//              configuration; prints both lists
#include <vector>

#include "common/text/Tokens.h"
#include "options/records/EntOptItem.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/common/PlinthLanguage.h"
#include "terrain/command/BuildDtm.h"
#include "terrain/dialogs/CmrOptDlg.h"
#include "terrain/dialogs/SurfaceCfgDlg.h"
#include "terrain/language/DtmLanguage.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_DTM_DIALOG_TEST";

CEntOptItem Faces(const wchar_t* layer, Adesk::UInt16 color) {
    CEntOptItem options;
    options.layer = layer;
    options.color = color;
    return options;
}

const CEntOptItem& Existing() {
    static const CEntOptItem options = Faces(L"РЕЛЬЕФ", 3);
    return options;
}

const CEntOptItem& Design() {
    static const CEntOptItem options = Faces(L"ПРОЕКТ", 1);
    return options;
}

void RunCreate() { dtm::BuildDTMCommand(Existing(), Design()); }

void RunPoints() {
    AcArray<AcGePoint3d> points;
    CString layer = L"прежний";
    const int kind = dtm::GetDTMPoints(Existing(), Design(), points, layer);
    acutPrintf(L"\nkind=%d points=%d layer=%s", kind, points.length(), layer.GetString());
    for (int i = 0; i < points.length(); ++i)
        acutPrintf(L"\n%.3f,%.3f,%.3f", points[i].x, points[i].y, points[i].z);
}

void RunOptions() {
    double scale = 1.0;
    if (acedGetReal(L"\nScale: ", &scale) != RTNORM) return;
    dtm::CDTMTask task;
    task.SetSensitiveRadius(7.0);
    if (!dtm::СonfigDTMTask(task, scale)) return;
    acutPrintf(L"\nstep=%g angle=%.4f overfall=%g show=%d radius=%g", task.GetStep(),
               task.GetAngel(), task.GetOverfall(), task.IsCheckShowResult() ? 1 : 0,
               task.GetRadius());
}

CString Joined(const std::vector<CString>& names) {
    CString text;
    for (const CString& name : names) text += (text.IsEmpty() ? L"" : L";") + name;
    return text;
}

void RunConfiguration() {
    ACHAR existing[512];
    ACHAR design[512];
    if (acedGetString(1, L"\nExisting: ", existing) != RTNORM ||
        acedGetString(1, L"\nDesign: ", design) != RTNORM)
        return;
    std::vector<CString> black = cmnCommonFuncs::TokenString(existing, L";");
    std::vector<CString> red = cmnCommonFuncs::TokenString(design, L";");
    const bool chosen = dtm::ConfgLayers(black, red, false);
    acutPrintf(L"\nresult=%d existing=%s design=%s", chosen ? 1 : 0, Joined(black).GetString(),
               Joined(red).GetString());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            languagePack::InitDTMLanguage(languagePack::Localization::Russian);
            languagePack::InitPlinthLanguage(languagePack::Localization::Russian);
            acedRegCmds->addCommand(kGroup, L"DTMCREATE", L"DTMCREATE", ACRX_CMD_MODAL, &RunCreate);
            acedRegCmds->addCommand(kGroup, L"DTMPOINTS", L"DTMPOINTS", ACRX_CMD_MODAL, &RunPoints);
            acedRegCmds->addCommand(kGroup, L"DTMOPT", L"DTMOPT", ACRX_CMD_MODAL, &RunOptions);
            acedRegCmds->addCommand(kGroup, L"DTMCFG", L"DTMCFG", ACRX_CMD_MODAL,
                                    &RunConfiguration);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
