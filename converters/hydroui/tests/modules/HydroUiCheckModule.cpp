// A module for the tests: commands that show the calculation dialog on a file and run the
// runner on one, so that scripts answer them and the output shows what came back.
//   HYDROCALC  exchange-file path, kind lock (0 or 1); prints the dialog's result
//   HYDRORUN   exchange-file path; prints whether the runner ran, and the error text
//   HYDROMARKS as HYDROCALC; on closing, the dialog prints which tree items bear the error
//              mark and the rows of the results list, as the user sees them

#include <string>

#include "converters/hydroui/dialog/CalcModelDlg.h"
#include "converters/hydroui/dialog/HydroUiEntry.h"
#include "converters/hydroui/module/HydroUiModule.h"
#include "converters/hydroui/resource.h"
#include "converters/hydroui/tree/ObjectKinds.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/TreeCtrl.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_HYDRO_UI_TEST";

bool AskText(const wchar_t* prompt, std::wstring& text) {
    ACHAR answer[2048];
    if (acedGetString(1, prompt, answer) != RTNORM) return false;
    text = answer;
    return true;
}

bool AskFileAndLock(std::wstring& path, bool& lock) {
    std::wstring lockText;
    if (!AskText(L"\nFile: ", path) || !AskText(L"\nLock: ", lockText)) return false;
    lock = lockText == L"1";
    return true;
}

void ShowCalculation() {
    std::wstring path;
    bool lock = false;
    if (!AskFileAndLock(path, lock)) return;
    const auto result = wl::zulu::ShowCalcModelDlg(CString(path.c_str()), lock, nullptr);
    acutPrintf(L"\nResult: %d", static_cast<int>(result));
}

// Prints "Mark <text>: 1" for an item shown with the error mark, ": 0" otherwise.
void PrintMarks(const CTreeCtrl& tree, HTREEITEM item) {
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        TVITEMW shown;
        shown.mask = TVIF_IMAGE;
        shown.hItem = item;
        const bool marked = tree.GetItem(&shown) && shown.iImage == wl::zulu::kErrorImage;
        acutPrintf(L"\nMark %s: %d", tree.GetItemText(item).GetString(), marked ? 1 : 0);
        PrintMarks(tree, tree.GetChildItem(item));
    }
}

// Prints "Result <label>|<value>" for each row of the results list, top to bottom.
void PrintResults(const CListCtrl& list) {
    for (int row = 0; row < list.GetItemCount(); ++row)
        acutPrintf(L"\nResult %s|%s", list.GetItemText(row, 0).GetString(),
                   list.GetItemText(row, 1).GetString());
}

class MarkProbeDlg : public wl::zulu::CCalcModelDlg {
public:
    using CCalcModelDlg::CCalcModelDlg;

protected:
    void OnCancel() override {
        if (const auto* tree = dynamic_cast<const CTreeCtrl*>(GetDlgItem(IDC_TREE_PLACE)))
            PrintMarks(*tree, tree->GetRootItem());
        if (const auto* results = dynamic_cast<const CListCtrl*>(GetDlgItem(IDC_RESULTS)))
            PrintResults(*results);
        CCalcModelDlg::OnCancel();
    }
};

void ShowMarks() {
    std::wstring path;
    bool lock = false;
    if (!AskFileAndLock(path, lock)) return;
    const wl::zulu::CModuleResourceScope resources;
    MarkProbeDlg dialog(CString(path.c_str()), lock, nullptr);
    dialog.DoModal();
}

void RunCalculation() {
    std::wstring path;
    if (!AskText(L"\nFile: ", path)) return;
    CString error;
    const bool ran = wl::zulu::RunZuluRunnerTask(CString(path.c_str()), error);
    acutPrintf(L"\nRan: %d [%s]", ran ? 1 : 0, static_cast<const wchar_t*>(error));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"HYDROCALC", L"HYDROCALC", ACRX_CMD_MODAL,
                                    &ShowCalculation);
            acedRegCmds->addCommand(kGroup, L"HYDRORUN", L"HYDRORUN", ACRX_CMD_MODAL,
                                    &RunCalculation);
            acedRegCmds->addCommand(kGroup, L"HYDROMARKS", L"HYDROMARKS", ACRX_CMD_MODAL,
                                    &ShowMarks);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
