// A module for the host tests: commands that show dialogs (ASKFORM one of the module's own
// templates) or prompt and print what they got, and an editor reactor that prints what was
// double-clicked.

#include <memory>
#include <optional>
#include <string>

#include "platform/base/interaction/FileDialog.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/host/tests/modules/resource.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/ProcessAttach.h"
#include "platform/ui/answers/FieldDialogAnswer.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

// Shared by the registration and the removal, so one call at unload takes back every command of
// this module.
constexpr const wchar_t* kGroup = L"KEST_ASK";

// A result other than yes or no prints "?", so it can't be mistaken for either answer.
void AskYesNo() {
    const int answer = AfxMessageBox(L"Keep the lines?", MB_YESNO | MB_ICONQUESTION);
    acutPrintf(L"\nAnswer: %s", answer == IDYES ? L"Yes" : answer == IDNO ? L"No" : L"?");
}

void AskPoint() {
    // The keywords hold for the next input call only, so this has to stand directly before
    // acedGetPoint.
    acedInitGet(0, L"Left Right");
    ads_point point = {0.0, 0.0, 0.0};
    wchar_t keyword[32] = {};
    switch (acedGetPoint(nullptr, L"\nPoint or [Left/Right]: ", point)) {
        case RTNORM:
            acutPrintf(L"\nPoint: %g,%g", point[0], point[1]);
            break;
        case RTKWORD:
            // Fetches the keyword the prompt just accepted; the buffer has to be long enough for
            // the longest one offered above.
            acedGetInput(keyword);
            acutPrintf(L"\nKeyword: %s", keyword);
            break;
        default:
            acutPrintf(L"\nNo point");
    }
}

void PickFile() {
    // The filter is a label and a pattern parted by a bar, and a double bar ends the list.
    CFileDialog dialog(TRUE, L"dxf", nullptr, OFN_HIDEREADONLY, L"Drawings (*.dxf)|*.dxf||");
    if (dialog.DoModal() == IDOK)
        acutPrintf(L"\nFile: %s", dialog.GetPathName().GetString());
    else
        acutPrintf(L"\nNo file");
}

// A dialog of its own with a text box "name" and the buttons OK and Cancel; the name
// typed is printed when OK is pressed.
std::optional<std::wstring> AskNameDialog() {
    // Filled by the callback through a reference, which is valid because the call returns before
    // this function does. An unfinished dialog gives nullopt, while an accepted empty name gives
    // an empty string, so AskName can tell "No name" from a blank one.
    std::wstring name;
    const bool typed = platform::ui::AnswerFieldDialog(
        L"NAME", L"name", [&name](const std::optional<std::wstring>& value) {
            name = value.value_or(L"");
            return true;
        });
    if (!typed) return std::nullopt;
    return name;
}

void AskName() {
    if (const std::optional<std::wstring> name = AskNameDialog())
        acutPrintf(L"\nName: %s", name->c_str());
    else
        acutPrintf(L"\nNo name");
}

// A dialog of a template: a labelled drop-down list and a check box; OK prints them.
class FormDialog : public CDialog {
public:
    // The template is looked up by name in the current resources, which is why the command is
    // registered with the module's instance.
    FormDialog() : CDialog(L"FORM") {}

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Fills the list before its first item is selected below, so OK finds a valid index even
        // if the user never touches the list.
        for (const wchar_t* side : {L"Слева", L"Справа"})
            ::SendMessageW(::GetDlgItem(m_hWnd, IDC_FORM_SIDE), CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(side));
        ::SendMessageW(::GetDlgItem(m_hWnd, IDC_FORM_SIDE), CB_SETCURSEL, 0, 0);
        return TRUE;
    }
    void OnOK() override {
        HWND sides = ::GetDlgItem(m_hWnd, IDC_FORM_SIDE);
        // CB_GETLBTEXT is given no buffer length, so an item added to the list must fit here with
        // its closing zero.
        wchar_t side[32] = {};
        ::SendMessageW(sides, CB_GETLBTEXT, ::SendMessageW(sides, CB_GETCURSEL, 0, 0),
                       reinterpret_cast<LPARAM>(side));
        // Prints the side and the check state, for example "Form: Слева 1" for the first item with
        // the box checked. The controls are read before the base OnOK ends the dialog.
        acutPrintf(L"\nForm: %s %d", side,
                   static_cast<int>(
                       ::SendMessageW(::GetDlgItem(m_hWnd, IDC_FORM_VISIBLE), BM_GETCHECK, 0, 0)));
        CDialog::OnOK();
    }
};

void AskForm() {
    FormDialog dialog;
    if (dialog.DoModal() != IDOK) acutPrintf(L"\nNo form");
}

class DoubleClickEcho : public AcEditorReactor {
public:
    // Names the class of the first entity in the pick-first selection only. An empty selection
    // prints "nothing" and an entity that can't be opened prints "?".
    void beginDoubleClick(const AcGePoint3d& clickPoint) override {
        const platform::ed::PickFirst& picked = platform::ed::pickFirstSelection();
        const wchar_t* kind = L"nothing";
        if (!picked.entities.empty()) {
            AcDbObjectPointer<AcDbEntity> entity(picked.entities.front(), AcDb::kForRead);
            // The name belongs to the class description and not to the entity, so it stays valid
            // after the pointer closes the entity at the end of this block.
            kind = entity.openStatus() == Acad::eOk ? entity->isA()->name() : L"?";
        }
        acutPrintf(L"\nDouble-clicked %s at %g,%g", kind, clickPoint.x, clickPoint.y);
    }
};

// Owns the reactor between the load and unload messages. The pointer is created on first use and
// is empty until the load message fills it.
std::unique_ptr<DoubleClickEcho>& Reactor() {
    static std::unique_ptr<DoubleClickEcho> reactor;
    return reactor;
}

BOOL DllMain(HINSTANCE, DWORD, void*) { return TRUE; }

// Binds the module's record, the instance handle its resources are found by, to its file.
const platform::rx::ProcessAttachment g_attachment("KestAskModule", &DllMain);

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            // Lets the module be unloaded later; a module that stays locked is kept in memory.
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"ASKYESNO", L"ASKYESNO", ACRX_CMD_MODAL, &AskYesNo);
            acedRegCmds->addCommand(kGroup, L"PICKFILE", L"PICKFILE", ACRX_CMD_MODAL, &PickFile);
            acedRegCmds->addCommand(kGroup, L"ASKNAME", L"ASKNAME", ACRX_CMD_MODAL, &AskName);
            acedRegCmds->addCommand(kGroup, L"ASKPOINT", L"ASKPOINT", ACRX_CMD_MODAL, &AskPoint);
            // The form's template is the module's own: its resources are current while the
            // command runs.
            acedRegCmds->addCommand(kGroup, L"ASKFORM", L"ASKFORM", ACRX_CMD_MODAL, &AskForm,
                                    nullptr, -1, g_attachment.instance());
            // The editor is given a bare pointer, so ownership stays in Reactor() and the object
            // must exist before it is added.
            Reactor() = std::make_unique<DoubleClickEcho>();
            acedEditor->addReactor(Reactor().get());
            break;
        case AcRx::kUnloadAppMsg:
            // The reactor is taken off the editor before it is destroyed; in the other order the
            // editor would keep a pointer to a deleted object.
            acedEditor->removeReactor(Reactor().get());
            Reactor().reset();
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
